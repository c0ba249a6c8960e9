#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// The committed pictures in the repository's resources folder.
QByteArray ReadResource(const QString& name);

// A committed BMP sheet decoded; a null image when it cannot be read.
QImage LoadSheet(const QString& name);
