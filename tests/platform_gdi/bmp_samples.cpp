/*
 * Shared sample image and little-endian field writers for the BMP tests. SmallBgr24 gives each
 * pixel as blue, green, red bytes, top row first, and the writers use at(), so an offset past the
 * end throws.
 */
#include "bmp_samples.h"

TBmpContent SmallBgr24() {
    TBmpContent content;
    content.Width = 3;
    content.Height = 2;
    content.Rows = {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {255, 255, 255, 0, 0, 0, 128, 128, 128}};
    return content;
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(offset + i) = std::uint8_t(value >> (8 * i));
}

void PutU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = std::uint8_t(value);
    bytes.at(offset + 1) = std::uint8_t(value >> 8);
}
