#pragma once

#include <QImage>
#include <array>

// The sizes the desktop's icon theme asks for, in pixels.
inline constexpr std::array<int, 8> IconSizes{16, 22, 24, 32, 48, 64, 128, 256};

// The program's icon, size by size square with alpha: two creatures, one of
// each side, drawn for each size so that the small ones stay crisp.
QImage MainIcon(int size);
