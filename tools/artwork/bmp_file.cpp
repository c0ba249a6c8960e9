/*
 * Turns a QImage into BMP bytes. The image is first converted to a 32-bit format, then each row is
 * copied top-down as B, G, R bytes, plus A for 32 bits, into TBmpContent; EncodeBmp lays out the
 * file.
 */
#include "bmp_file.h"

#include "gdi/bmp_encoder.h"

#include <cstdint>

namespace {

QByteArray Encode(const QImage& image, int bitsPerPixel) {
    TBmpContent content;
    content.Width = image.width();
    content.Height = image.height();
    content.BitCount = bitsPerPixel;
    for (int y = 0; y < image.height(); ++y) {
        // After conversion every pixel is one QRgb, so a scan line can be read as an array of
        // them.
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::vector<std::uint8_t>& row = content.Rows.emplace_back();
        for (int x = 0; x < image.width(); ++x) {
            row.insert(row.end(), {static_cast<std::uint8_t>(qBlue(pixels[x])),
                                   static_cast<std::uint8_t>(qGreen(pixels[x])),
                                   static_cast<std::uint8_t>(qRed(pixels[x]))});
            if (bitsPerPixel == 32)
                row.push_back(static_cast<std::uint8_t>(qAlpha(pixels[x])));
        }
    }
    const std::vector<std::uint8_t> file = EncodeBmp(content);
    // Wraps EncodeBmp's byte vector in a QByteArray of the same length.
    return {reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())};
}

} // namespace

QByteArray EncodeBmp24(const QImage& image) {
    return Encode(image.convertToFormat(QImage::Format_RGB32), 24);
}

QByteArray EncodeBmp32(const QImage& image) {
    // Converting to premultiplied format first makes the stored colour bytes premultiplied by
    // their alpha.
    return Encode(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), 32);
}
