#pragma once

#include "geometry.h"
#include "pixel_format.h"
#include "unshown_rows.h"

#include <cstddef>
#include <cstdint>

// Raw pixel work behind the blits. Rectangles are already checked against the
// buffers by the caller; nothing here clips or validates.

struct TPixelView {
    std::uint8_t* Bits = nullptr; // pixel (0, 0)
    std::ptrdiff_t Pitch = 0;
    int BytesPerPixel = 0;

    std::uint8_t* At(int x, int y) const { return Bits + y * Pitch + x * BytesPerPixel; }
};

// Pixels whose colour bits lie in [Low, High] are not copied.
struct TKeyRange {
    std::uint32_t Low = 0;
    std::uint32_t High = 0;
    std::uint32_t ColorBits = 0;
};

void FillPixels(TPixelView dest, const TRect& rect, std::uint32_t value);
// Copies source's sourceRect to dest at destTopLeft; the two must not overlap.
void CopyPixels(TPixelView dest, TPixelPoint destTopLeft, TPixelView source,
                const TRect& sourceRect);
void CopyKeyedPixels(TPixelView dest, TPixelPoint destTopLeft, TPixelView source,
                     const TRect& sourceRect, const TKeyRange& key);

// A copy of sourceRect stretched over destRect (nearest pixel), of which only
// the part inside clip (a part of destRect) is written.
struct TStretch {
    TRect DestRect;
    TRect Clip;
    TRect SourceRect;
    bool operator==(const TStretch&) const = default;
};
void StretchPixels(TPixelView dest, TPixelView source, const TStretch& stretch);
// The same into a 32-bit X8R8G8B8 window, converting each pixel with toXrgb;
// with unshown, only the pixels whose source pixel it holds. A copy of the
// same size is done row by row. Answers the rectangle around what was
// written, empty when nothing was.
TRect StretchToXrgb(TPixelView dest, TPixelView source, const TXrgbConverter& toXrgb,
                    const TStretch& stretch, const TUnshownRows* unshown);
