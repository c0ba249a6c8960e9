/*
 * Blends rows of premultiplied 32-bit source pixels onto a 16-, 24- or 32-bit surface.
 * BlendPremultiplied picks the routine by the destination's bit count. ForEachDrawnPixel walks the
 * rows, skips source words of 0 and hands each other pixel to that routine, which applies the
 * per-channel rule from AlphaBlendRules. A 16-bit format with the 5-6-5 or 5-5-5 masks gets fields
 * fixed at compile time; any other masks get fields worked out from the masks on each call.
 */
#include "alpha_blend.h"

#include "pixel_words.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

namespace {

using AlphaBlendRules::Blend;

// One channel of a 16-bit pixel: where its field lies, the field's mask once
// shifted down, and how many low bits of an 8-bit channel do not fit in it.
struct TChannelField {
    unsigned Shift = 0;
    std::uint32_t Mask = 0;
    unsigned Loss = 0;

    // For the 5-6-5 green mask 0x07E0: Shift is 5, Mask is 0x3F with six one bits, so Loss is 8 -
    // 6 = 2.
    constexpr explicit TChannelField(std::uint32_t mask)
        : Shift(static_cast<unsigned>(std::countr_zero(mask))), Mask(mask >> Shift),
          Loss(static_cast<unsigned>(std::max(8 - std::countr_one(Mask), 0))) {}

    std::uint32_t Blended(std::uint32_t dest, std::uint32_t inverseAlpha,
                          std::uint32_t sourceChannel) const {
        // The destination field is scaled at its own width and the source channel is cut to that
        // width, so both terms are in field units before they are shifted back into place.
        return Blend((dest >> Shift) & Mask, inverseAlpha, sourceChannel >> Loss) << Shift;
    }
    std::uint32_t Opaque(std::uint32_t sourceChannel) const {
        return (sourceChannel >> Loss) << Shift;
    }
};

// The three fields of a 16-bit format, worked out once per call.
struct TRuntimeFields {
    TChannelField Red;
    TChannelField Green;
    TChannelField Blue;
};

// The fields of the common formats, known when compiling, so that their
// inner loops shift by constants.
template <std::uint32_t RedMask, std::uint32_t GreenMask, std::uint32_t BlueMask>
struct TConstantFields {
    static constexpr TChannelField Red{RedMask};
    static constexpr TChannelField Green{GreenMask};
    static constexpr TChannelField Blue{BlueMask};
};

// Runs pixel(source word, destination pixel address) for every source word
// that is not 0, row by row.
template <int BytesPerPixel, typename TBlendPixel>
void ForEachDrawnPixel(const TAlphaBlend& blend, TBlendPixel pixel) {
    for (int row = 0; row < blend.Height; ++row) {
        // Pitches are counted in bytes, so a row may hold more bytes than its pixels need.
        const std::uint8_t* source = blend.Source + row * blend.SourcePitch;
        std::uint8_t* dest = blend.Dest + row * blend.DestPitch;
        for (int column = 0; column < blend.Width; ++column) {
            const std::uint32_t word = Load32(source + 4 * column);
            // Skipping a word of 0 keeps the destination exact, because blending it would still
            // scale each channel by 255/256.
            if (word != 0)
                pixel(word, dest + BytesPerPixel * column);
        }
    }
}

void Blend32(const TAlphaBlend& blend) {
    ForEachDrawnPixel<4>(blend, [](std::uint32_t s, std::uint8_t* dest) {
        // BlendPixel32 builds the result from three channels only, so the top byte is written as
        // 0.
        Store32(dest, BlendPixel32(s, Load32(dest)));
    });
}

void Blend24(const TAlphaBlend& blend) {
    ForEachDrawnPixel<3>(blend, BlendPixel24);
}

template <typename TFields>
std::uint32_t BlendPixel16(std::uint32_t s, std::uint32_t d, const TFields& fields) {
    const std::uint32_t red = s >> 16 & 0xFF;
    const std::uint32_t green = s >> 8 & 0xFF;
    const std::uint32_t blue = s & 0xFF;
    // An inverse of 0 means alpha 255, which is opaque, so the source channels are written without
    // reading the destination.
    const std::uint32_t inverse = 255 - (s >> 24);
    if (inverse == 0)
        return (fields.Red.Opaque(red) + fields.Green.Opaque(green) + fields.Blue.Opaque(blue)) &
               0xFFFF;
    // The mask keeps the sum of the three fields to the 16 bits of the pixel.
    return (fields.Red.Blended(d, inverse, red) + fields.Green.Blended(d, inverse, green) +
            fields.Blue.Blended(d, inverse, blue)) &
           0xFFFF;
}

using T565Fields = TConstantFields<0xF800, 0x07E0, 0x001F>;
using T555Fields = TConstantFields<0x7C00, 0x03E0, 0x001F>;

template <typename TFields>
void Blend16(const TAlphaBlend& blend, TFields fields) {
    ForEachDrawnPixel<2>(blend, [fields](std::uint32_t s, std::uint8_t* dest) {
        Store16(dest, BlendPixel16(s, Load16(dest), fields));
    });
}

void Blend16(const TAlphaBlend& blend, const TDDPixelFormat& format) {
    const auto masks = std::tuple(format.RedMask, format.GreenMask, format.BlueMask);
    // Only an exact match of all three masks selects the constant fields.
    if (masks == std::tuple(0xF800u, 0x07E0u, 0x001Fu))
        Blend16(blend, T565Fields{});
    else if (masks == std::tuple(0x7C00u, 0x03E0u, 0x001Fu))
        Blend16(blend, T555Fields{});
    else
        Blend16(blend,
                TRuntimeFields{TChannelField(format.RedMask), TChannelField(format.GreenMask),
                               TChannelField(format.BlueMask)});
}

} // namespace

std::uint32_t BlendPixel565(std::uint32_t s, std::uint32_t d) {
    return BlendPixel16(s, d, T565Fields{});
}

std::uint32_t BlendPixel555(std::uint32_t s, std::uint32_t d) {
    return BlendPixel16(s, d, T555Fields{});
}

bool BlendPremultiplied(const TAlphaBlend& blend, const TDDPixelFormat& destFormat) {
    // A FOURCC format is not plain RGB, so it is refused before its masks are read.
    if (destFormat.Flags & DDPF_FOURCC)
        return false;
    switch (destFormat.RGBBitCount) {
    case 16:
        // A zero mask has no field: countr_zero of it is 32, the full width of the word, which is
        // no usable shift.
        if (!destFormat.RedMask || !destFormat.GreenMask || !destFormat.BlueMask)
            return false;
        Blend16(blend, destFormat);
        return true;
    case 24:
        Blend24(blend);
        return true;
    case 32:
        Blend32(blend);
        return true;
    default:
        return false;
    }
}
