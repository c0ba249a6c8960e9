#pragma once

#include "direct_draw_types.h"

#include <cstddef>
#include <cstdint>

// Rows of 32-bit premultiplied-alpha pixels (blue in bits 0-7, then green,
// red, alpha) to be blended onto rows of surface pixels of the same size.
struct TAlphaBlend {
    const std::uint8_t* Source = nullptr; // top-left source pixel
    std::ptrdiff_t SourcePitch = 0;       // bytes from one source row to the next
    std::uint8_t* Dest = nullptr;         // top-left destination pixel
    std::ptrdiff_t DestPitch = 0;
    int Width = 0;
    int Height = 0;
};

// Each destination channel becomes (its value x (255 - alpha)) / 256 plus the
// source channel, at 16 bits the source channel cut to the field's width; an
// opaque source replaces the destination exactly. Source words of 0 leave
// the destination untouched. At 32 bits the unused byte becomes 0. False,
// with nothing written, for a format that is not 16 (with three non-zero
// masks), 24 or 32 bits of RGB.
bool BlendPremultiplied(const TAlphaBlend& blend, const TDDPixelFormat& destFormat);
