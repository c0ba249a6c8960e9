#pragma once

#include "alpha_blend.h"

#include <cstdint>

// A stretch of a row of source words that are all clear (0), all opaque
// (alpha 255), or blended (any words, at least one partly transparent).
enum class TAlphaRunKind : std::uint8_t { Clear, Opaque, Blended };
struct TAlphaRun {
    std::int32_t End; // the run ends before this column; it starts where the one before ended
    TAlphaRunKind Kind;
};

// The blend of BlendPremultiplied for one row of pixels at a time, a vector
// of pixels at once where the processor has vectors (baseline x86-64 does),
// with exactly the results of the scalar rules for any source words.
class TAlphaRows {
public:
    explicit TAlphaRows(const TDDPixelFormat& destFormat);

    // False for a format BlendPremultiplied refuses.
    bool Supported() const { return Layout != TLayout::Unsupported; }
    int BytesPerPixel() const { return PixelBytes; }
    // Blends count source words onto count destination pixels; words of 0
    // leave their pixel untouched. The room pixels from the first (room at
    // least count) may be blended along where that saves work, so the words
    // between count and room must be 0 or opaque: blending those changes
    // nothing or sets what any draw of them sets.
    void Blend(const std::uint8_t* source, std::uint8_t* dest, int count, int room) const;
    void Blend(const std::uint8_t* source, std::uint8_t* dest, int count) const {
        Blend(source, dest, count, count);
    }

    // The columns [left, right) of a row cut into runs (first to end,
    // covering the row from column 0, never two of one kind in a row): clear
    // runs skipped, opaque ones copied from opaque (the row's pixels in the
    // destination format, valid where opaque) when given, the rest blended.
    void BlendRuns(const TAlphaRun* first, const TAlphaRun* end, const std::uint8_t* source,
                   const std::uint8_t* opaque, int left, int right, std::uint8_t* dest) const;

private:
    template <typename TBlendRun>
    void WalkRuns(const TAlphaRun* run, const TAlphaRun* end, const std::uint8_t* source,
                  const std::uint8_t* opaque, int left, int right, std::uint8_t* dest,
                  TBlendRun blendRun) const;

    // 16-bit formats other than 5-6-5 and 5-5-5 take the scalar rules whole.
    enum class TLayout { Unsupported, Xrgb8888, Rgb888, Rgb565, Rgb555, OtherMasks };

    TLayout Layout = TLayout::Unsupported;
    int PixelBytes = 0;
    TDDPixelFormat Format;
};
