/*
 * Reads committed resource files and turns BMP bytes into QImages through the game's own decoder,
 * so the tests see pixels as the game would. ReadResource supplies the bytes, DecodeBmpImage
 * converts them, and LoadSheet chains the two, turning any failure into a null image.
 */
#include "resource_files.h"

#include "gdi/bmp_decoder.h"

#include <QDir>
#include <QFile>

QByteArray ReadResource(const QString& name) {
    QFile file(QDir(TUMBIKI_RESOURCES_DIR).filePath(name));
    // A missing or unreadable file gives an empty array.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

std::optional<QImage> DecodeBmpImage(const QByteArray& bytes) {
    const auto pixels = DecodeBmp(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    if (!pixels)
        return std::nullopt;
    const bool alpha = pixels->BitCount == 32;
    // 3 bytes a pixel for 24-bit files, 4 for 32-bit.
    const int step = pixels->BitCount / 8;
    QImage image(pixels->Width, pixels->Height,
                 alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    for (int y = 0; y < pixels->Height; ++y) {
        // Each decoded row begins Pitch bytes after the previous one.
        const std::uint8_t* source = &pixels->Bytes[std::size_t(y * pixels->Pitch)];
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < pixels->Width; ++x, source += step)
            row[x] = qRgba(source[2], source[1], source[0], alpha ? source[3] : 255);
    }
    return image;
}

QImage LoadSheet(const QString& name) {
    return DecodeBmpImage(ReadResource(name)).value_or(QImage());
}
