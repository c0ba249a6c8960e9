#pragma once

#include "geometry.h"

#include <cstdint>

// A rectangle copy cut to what both its destination and its source hold.
struct TClippedCopy {
    bool Visible = false; // false: nothing is left to copy
    TPixelPoint Dest;     // where Source's top-left corner lands
    TRect Source;
};

// Cuts a copy of sourceRect to (x, y) against a destination of destSize and a
// source surface of sourceSize: the parts of either side that fall outside
// are dropped from both, so the pixels that remain keep their places. The
// position and sourceRect count units of scale pixels of both surfaces; the
// result counts pixels.
TClippedCopy ClipCopy(std::int32_t x, std::int32_t y, const TRect& sourceRect, TPixelSize destSize,
                      TPixelSize sourceSize, int scale = 1);
