#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// The committed pictures in the repository's resources folder.
QByteArray ReadResource(const QString& name);

// A BMP file as the game reads it: 24-bit files come back opaque, 32-bit
// ones as premultiplied ARGB with their bytes taken as they stand. Nothing
// when the game's reader refuses the file.
std::optional<QImage> DecodeBmpImage(const QByteArray& bytes);

// A committed BMP sheet decoded; a null image when it cannot be read.
QImage LoadSheet(const QString& name);
