#pragma once

#include "direct_draw_types.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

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

namespace AlphaBlendRules {

// Division by 256, not 255: one multiply and one shift per channel.
inline std::uint32_t Blend(std::uint32_t dest, std::uint32_t inverseAlpha, std::uint32_t source) {
    return ((dest * inverseAlpha) >> 8) + source;
}

} // namespace AlphaBlendRules

// The same for one pixel whose source word s is not 0, given the
// destination pixel d and answering the new one.
inline std::uint32_t BlendPixel32(std::uint32_t s, std::uint32_t d) {
    using AlphaBlendRules::Blend;
    const std::uint32_t inverse = 255 - (s >> 24);
    if (inverse == 0)
        return s & 0xFFFFFF;
    const std::uint32_t red = Blend(d >> 16 & 0xFF, inverse, s >> 16 & 0xFF);
    const std::uint32_t green = Blend(d >> 8 & 0xFF, inverse, s >> 8 & 0xFF);
    const std::uint32_t blue = Blend(d & 0xFF, inverse, s & 0xFF);
    return (red << 16) + (green << 8) + blue;
}

// In place: blue, green, red bytes.
inline void BlendPixel24(std::uint32_t s, std::uint8_t* dest) {
    using AlphaBlendRules::Blend;
    const std::uint32_t inverse = 255 - (s >> 24);
    if (inverse == 0) {
        std::memcpy(dest, &s, 3);
        return;
    }
    dest[0] = static_cast<std::uint8_t>(Blend(dest[0], inverse, s & 0xFF));
    dest[1] = static_cast<std::uint8_t>(Blend(dest[1], inverse, s >> 8 & 0xFF));
    dest[2] = static_cast<std::uint8_t>(Blend(dest[2], inverse, s >> 16 & 0xFF));
}

std::uint32_t BlendPixel565(std::uint32_t s, std::uint32_t d);
std::uint32_t BlendPixel555(std::uint32_t s, std::uint32_t d);
