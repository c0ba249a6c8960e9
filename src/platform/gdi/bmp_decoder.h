#pragma once

#include "gdi/bitmap_pixels.h"

#include <cstdint>
#include <optional>
#include <span>

// Reads a BMP file held in memory. The file is untrusted: anything malformed,
// truncated, inconsistent, too large or of a kind not read here yields
// nothing. Reads BMP files with 40-, 52-, 56-, 108- and 124-byte headers,
// bottom-up or top-down: 1-, 4- and 8-bit palettized, 16-bit, 24-bit and
// 32-bit, uncompressed or with bit fields. 24-bit and narrower images become
// 24-bit pixels; 32-bit images stay 32-bit with the fourth byte kept as the
// file has it.
std::optional<TBitmapPixels> DecodeBmp(std::span<const std::uint8_t> file);
