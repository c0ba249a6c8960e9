#pragma once

#include "direct_draw.h"

#include <cstdint>
#include <vector>

// Raw pixel values of a surface, row by row.
struct TPixelGrid {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Values;

    std::uint32_t At(int x, int y) const { return Values.at(std::size_t(y * Width + x)); }
    bool operator==(const TPixelGrid&) const = default;
};

// Pixels of a surface, read and written through Lock in its own format; a
// failing call fails the test.
TPixelGrid ReadPixels(IDirectDrawSurface7* surface);
std::uint32_t ReadPixel(IDirectDrawSurface7* surface, int x, int y);
void WritePixel(IDirectDrawSurface7* surface, int x, int y, std::uint32_t value);

// A colour fill of the whole surface, or of area.
void FillSurface(IDirectDrawSurface7* surface, std::uint32_t value, const TRect* area = nullptr);
