#include "bmp_file.h"

#include <cstdint>

namespace {

constexpr int FileHeaderSize = 14;
constexpr int InfoHeaderSize = 40;
constexpr int PixelsOffset = FileHeaderSize + InfoHeaderSize;
constexpr int PixelsPerMetre = 2835; // 72 dots per inch

int RowBytes(int width, int bitsPerPixel) {
    return (width * bitsPerPixel / 8 + 3) / 4 * 4;
}

void PutU16(QByteArray& bytes, int value) {
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

QByteArray Headers(int width, int height, int bitsPerPixel) {
    const auto imageSize = static_cast<std::uint32_t>(RowBytes(width, bitsPerPixel) * height);
    QByteArray bytes;
    bytes.append("BM");
    PutU32(bytes, PixelsOffset + imageSize);
    PutU32(bytes, 0); // two reserved words
    PutU32(bytes, PixelsOffset);
    PutU32(bytes, InfoHeaderSize);
    PutU32(bytes, static_cast<std::uint32_t>(width));
    PutU32(bytes, static_cast<std::uint32_t>(height)); // positive: bottom-up
    PutU16(bytes, 1);                                  // planes
    PutU16(bytes, bitsPerPixel);
    PutU32(bytes, 0); // no compression
    PutU32(bytes, imageSize);
    PutU32(bytes, PixelsPerMetre);
    PutU32(bytes, PixelsPerMetre);
    PutU32(bytes, 0); // no palette
    PutU32(bytes, 0);
    return bytes;
}

QByteArray Encode(const QImage& image, int bitsPerPixel) {
    QByteArray bytes = Headers(image.width(), image.height(), bitsPerPixel);
    const int padding = RowBytes(image.width(), bitsPerPixel) - image.width() * bitsPerPixel / 8;
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            bytes.append(static_cast<char>(qBlue(row[x])));
            bytes.append(static_cast<char>(qGreen(row[x])));
            bytes.append(static_cast<char>(qRed(row[x])));
            if (bitsPerPixel == 32)
                bytes.append(static_cast<char>(qAlpha(row[x])));
        }
        bytes.append(padding, '\0');
    }
    return bytes;
}

std::uint32_t U32At(const QByteArray& bytes, int offset) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[offset + i]);
    return value;
}

int U16At(const QByteArray& bytes, int offset) {
    return static_cast<std::uint8_t>(bytes[offset]) |
           (static_cast<std::uint8_t>(bytes[offset + 1]) << 8);
}

} // namespace

QByteArray EncodeBmp24(const QImage& image) {
    return Encode(image.convertToFormat(QImage::Format_RGB32), 24);
}

QByteArray EncodeBmp32(const QImage& image) {
    return Encode(image.convertToFormat(QImage::Format_ARGB32_Premultiplied), 32);
}

std::optional<QImage> DecodeBmp(const QByteArray& bytes) {
    if (bytes.size() < PixelsOffset || !bytes.startsWith("BM") ||
        U32At(bytes, FileHeaderSize) != InfoHeaderSize || U32At(bytes, 30) != 0)
        return std::nullopt;
    const std::uint32_t width = U32At(bytes, 18);
    const std::uint32_t height = U32At(bytes, 22);
    const int bitsPerPixel = U16At(bytes, 28);
    const std::uint32_t offset = U32At(bytes, 10);
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || width == 0 || height == 0 || width > 4096 ||
        height > 4096)
        return std::nullopt;
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    const qsizetype needed =
        static_cast<qsizetype>(offset) + qsizetype{RowBytes(w, bitsPerPixel)} * h;
    if (offset < PixelsOffset || needed > bytes.size())
        return std::nullopt;
    QImage image(w, h,
                 bitsPerPixel == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    const int step = bitsPerPixel / 8;
    for (int y = 0; y < h; ++y) {
        const auto* source = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + offset +
                             qsizetype{RowBytes(w, bitsPerPixel)} * (h - 1 - y);
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x, source += step)
            row[x] = qRgba(source[2], source[1], source[0], step == 4 ? source[3] : 255);
    }
    return image;
}
