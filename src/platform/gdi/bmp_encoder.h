#pragma once

#include <cstdint>
#include <vector>

// What a BMP file holds, field by field. Rows are the pixel bytes as the
// file stores them, given top to bottom and without padding; the file holds
// them bottom-up unless TopDown.
struct TBmpContent {
    int Width = 0;
    int Height = 0;
    int BitCount = 24;
    std::uint32_t Compression = 0;
    std::uint32_t InfoSize = 40;
    std::vector<std::uint32_t> Masks;  // in the header, or after a 40-byte one
    std::vector<std::uint8_t> Palette; // blue, green, red, 0 per entry
    std::uint32_t ColorsUsed = 0;
    bool TopDown = false;
    std::vector<std::vector<std::uint8_t>> Rows;
};

// Writes the file as given: the fields are not checked, so every layout
// DecodeBmp reads, and malformed ones too, can be written. Rows are padded
// to 4 bytes; the resolution is 72 dots per inch.
std::vector<std::uint8_t> EncodeBmp(const TBmpContent& content);
