#pragma once

#include "gdi/bmp_encoder.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The 3 x 2 24-bit image also embedded as TEST_BGR24: red, green, blue over
// white, black, grey.
TBmpContent SmallBgr24();

// Overwrite a little-endian field of a file, to spoil it.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value);
void PutU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value);
