/*
 * Builds BMP file bytes from a TBmpContent. Rows are padded to four bytes and stored bottom-up
 * unless TopDown. Next comes an info header of the requested size; the masks go inside a larger
 * header or straight after a 40-byte one, then the palette, then the pixels. A 14-byte file header
 * in front gives the total size and the pixel offset. PutU32 and PutU16 write little-endian fields
 * at a given offset through at(), so a write past the end throws.
 */
#include "bmp_builder.h"

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = std::uint8_t(value >> (8 * i));
}

void PutU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = std::uint8_t(value);
    bytes.at(offset + 1) = std::uint8_t(value >> 8);
}

namespace {

void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + 4);
    PutU32(bytes, bytes.size() - 4, value);
}

// Fields that are not set stay zero. The height is negated for top-down files, and masks go into
// the header only when it is larger than 40 bytes, starting at offset 40.
std::vector<std::uint8_t> InfoHeader(const TBmpContent& content, std::size_t pixelBytes) {
    std::vector<std::uint8_t> info(content.InfoSize);
    PutU32(info, 0, content.InfoSize);
    PutU32(info, 4, std::uint32_t(content.Width));
    PutU32(info, 8, std::uint32_t(content.TopDown ? -content.Height : content.Height));
    PutU16(info, 12, 1);
    PutU16(info, 14, std::uint16_t(content.BitCount));
    PutU32(info, 16, content.Compression);
    PutU32(info, 20, std::uint32_t(pixelBytes));
    PutU32(info, 32, content.ColorsUsed);
    for (std::size_t i = 0; content.InfoSize > 40 && i < content.Masks.size(); ++i)
        PutU32(info, 40 + 4 * i, content.Masks[i]);
    return info;
}

} // namespace

std::vector<std::uint8_t> BuildBmp(const TBmpContent& content) {
    // Rounds bits up to whole 32-bit words. For example, 3 pixels at 24 bits give (72 + 31) / 32 *
    // 4 = 12 bytes, and 10 pixels at 1 bit give 4.
    const std::size_t rowBytes = (std::size_t(content.Width) * content.BitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < content.Height; ++i) {
        const auto& row =
            content.Rows.at(std::size_t(content.TopDown ? i : content.Height - 1 - i));
        pixels.insert(pixels.end(), row.begin(), row.end());
        // Pads each row with zero bytes up to rowBytes.
        pixels.resize(pixels.size() + rowBytes - row.size());
    }
    std::vector<std::uint8_t> extra;
    // With a 40-byte header the masks come directly after it, ahead of the palette.
    if (content.InfoSize == 40)
        for (const std::uint32_t mask : content.Masks)
            Append32(extra, mask);
    extra.insert(extra.end(), content.Palette.begin(), content.Palette.end());
    const std::vector<std::uint8_t> info = InfoHeader(content, pixels.size());
    // The pixels start after the 14-byte file header, the info header, the masks and the palette.
    const std::size_t offset = 14 + info.size() + extra.size();
    std::vector<std::uint8_t> file{'B', 'M'};
    Append32(file, std::uint32_t(offset + pixels.size()));
    Append32(file, 0);
    Append32(file, std::uint32_t(offset));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), extra.begin(), extra.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

// Each pixel is three bytes: blue, green, red.
TBmpContent SmallBgr24() {
    TBmpContent content;
    content.Width = 3;
    content.Height = 2;
    content.Rows = {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {255, 255, 255, 0, 0, 0, 128, 128, 128}};
    return content;
}
