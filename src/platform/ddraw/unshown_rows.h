#pragma once

#include "geometry.h"

#include <vector>

// What of a surface has changed since it was last shown in a window: one span
// of columns a row, so that a frame which changed a strip at the top and a
// block further down shows only those, not the rectangle around both.
class TUnshownRows {
public:
    struct TSpan {
        int Left = 0;
        int Right = 0; // excluded; Left >= Right: nothing changed in the row
    };

    // Nothing unshown, for a surface height rows tall.
    void Clear(int height);
    // rect must lie inside the surface.
    void Add(const TRect& rect);
    TSpan Row(int y) const { return Rows[static_cast<std::size_t>(y)]; }
    // Rows [Top(), Bottom()) hold every span there is.
    int Top() const { return FirstRow; }
    int Bottom() const { return EndRow; }

private:
    std::vector<TSpan> Rows;
    int FirstRow = 0;
    int EndRow = 0;
};
