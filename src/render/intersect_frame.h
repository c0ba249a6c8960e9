#pragma once

#include "geometry.h"

// The part R of a sprite frame F that lies in a window W of the same sheet,
// and where R's top-left corner lies inside W. R is empty (zero width or
// height) when they do not overlap.
struct TFrameIntersection {
    TRect R;
    int OffsetX = 0;
    int OffsetY = 0;
};

TFrameIntersection IntersectFrame(const TRect& frame, const TRect& window);
