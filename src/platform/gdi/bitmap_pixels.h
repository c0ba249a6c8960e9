#pragma once

#include <cstdint>
#include <vector>

// The pixels of a bitmap in ordinary memory: rows top to bottom, Pitch bytes
// apart. 24-bit rows hold blue, green, red bytes and are padded to a multiple
// of 4 bytes; 32-bit rows are exactly 4 x Width bytes of words with blue in
// bits 0-7, green 8-15, red 16-23 and the fourth byte as the image had it
// (premultiplied alpha for the piece sheets).
struct TBitmapPixels {
    int Width = 0;
    int Height = 0;
    int BitCount = 0; // 24 or 32
    int Pitch = 0;
    std::vector<std::uint8_t> Bytes;
};

// Bitmaps larger than this are refused, whatever a file's header claims or a
// caller asks for: they would only exhaust memory.
inline constexpr int MaxBitmapSide = 16384;
inline constexpr std::int64_t MaxBitmapPixels = std::int64_t(16) * 1024 * 1024;

bool BitmapSizeAllowed(std::int64_t width, std::int64_t height);

// Zeroed pixels of an allowed size at 24 or 32 bits.
TBitmapPixels BlankPixels(int width, int height, int bitCount);
