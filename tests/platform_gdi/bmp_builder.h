#pragma once

#include <cstdint>
#include <vector>

// What a BMP file built for a test holds. Rows are given top to bottom,
// without padding; the file stores them bottom-up unless TopDown.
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

std::vector<std::uint8_t> BuildBmp(const TBmpContent& content);

// The 3 x 2 24-bit image also embedded as TEST_BGR24: red, green, blue over
// white, black, grey.
TBmpContent SmallBgr24();

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
