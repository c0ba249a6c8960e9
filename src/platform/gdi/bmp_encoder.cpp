/*
 * Builds a BMP file from a TBmpContent without checking it. Rows are padded to 4 bytes and stacked
 * in file order, and the info header is filled from the fields. The output joins the 14-byte file
 * header, the info header, the extras (masks after a 40-byte header, then the palette) and the
 * pixels. Put writes little-endian values into a buffer already sized for them; Append32 grows a
 * buffer by four bytes first.
 */
#include "gdi/bmp_encoder.h"

#include <cstddef>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t PixelsPerMetre = 2835; // 72 dots per inch

// Writes the low size bytes of value, lowest first; at() throws std::out_of_range rather than
// writing past the buffer.
void Put(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.at(offset + std::size_t(i)) = std::uint8_t(value >> (8 * i));
}

void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + 4);
    Put(bytes, bytes.size() - 4, value, 4);
}

std::vector<std::uint8_t> InfoHeader(const TBmpContent& content, std::size_t pixelBytes) {
    std::vector<std::uint8_t> info(content.InfoSize);
    Put(info, 0, content.InfoSize, 4);
    Put(info, 4, std::uint32_t(content.Width), 4);
    // A negative height marks top-down rows: a top-down height of 10 is stored as -10, that is
    // 0xFFFFFFF6.
    Put(info, 8, std::uint32_t(content.TopDown ? -content.Height : content.Height), 4);
    Put(info, 12, 1, 2); // planes
    Put(info, 14, std::uint32_t(content.BitCount), 2);
    Put(info, 16, content.Compression, 4);
    Put(info, 20, std::uint32_t(pixelBytes), 4);
    Put(info, 24, PixelsPerMetre, 4);
    Put(info, 28, PixelsPerMetre, 4);
    Put(info, 32, content.ColorsUsed, 4);
    // Masks go inside the header only when it is longer than 40 bytes, from offset 40 on; a
    // 40-byte header gets them after it instead, in EncodeBmp.
    for (std::size_t i = 0; content.InfoSize > 40 && i < content.Masks.size(); ++i)
        Put(info, 40 + 4 * i, content.Masks[i], 4);
    return info;
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const TBmpContent& content) {
    // The stride is the row's bits rounded up to a multiple of 32: width 5 at 24 bits is 120 bits,
    // (120 + 31) / 32 * 4 = 16 bytes for 15 bytes of pixels.
    const std::size_t rowBytes = (std::size_t(content.Width) * content.BitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> pixels;
    // File row i is content row i when top-down, otherwise row Height - 1 - i, so the bottom row
    // is stored first.
    for (int i = 0; i < content.Height; ++i) {
        const auto& row =
            content.Rows.at(std::size_t(content.TopDown ? i : content.Height - 1 - i));
        pixels.insert(pixels.end(), row.begin(), row.end());
        // Fills the rest of the stride with zero bytes.
        pixels.resize(pixels.size() + rowBytes - row.size());
    }
    std::vector<std::uint8_t> extra;
    if (content.InfoSize == 40)
        for (const std::uint32_t mask : content.Masks)
            Append32(extra, mask);
    extra.insert(extra.end(), content.Palette.begin(), content.Palette.end());
    const std::vector<std::uint8_t> info = InfoHeader(content, pixels.size());
    // The pixels start after every header and extra: a 40-byte header with a 256-entry palette
    // gives 14 + 40 + 1024 = 1078.
    const std::size_t offset = FileHeaderSize + info.size() + extra.size();
    std::vector<std::uint8_t> file{'B', 'M'};
    Append32(file, std::uint32_t(offset + pixels.size()));
    Append32(file, 0); // two reserved words
    Append32(file, std::uint32_t(offset));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), extra.begin(), extra.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}
