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

// Rows of source words cut into runs (covering each row from column 0, never
// two of one kind in a row), as a sheet keeps them: row r's runs are
// [Runs + RunStarts[r], Runs + RunStarts[r + 1]).
struct TRunRows {
    int Count = 0;
    const TAlphaRun* Runs = nullptr;
    const std::size_t* RunStarts = nullptr;
    const std::uint8_t* Words = nullptr; // the first row's words
    std::ptrdiff_t WordPitch = 0;
    // The rows' pixels in the destination format, valid where the words are
    // opaque; nullptr when there are none.
    const std::uint8_t* Opaque = nullptr;
    std::ptrdiff_t OpaquePitch = 0;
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

    // The columns [left, right) of each row onto the destination's rows, a
    // pitch apart: clear runs skipped, opaque ones copied from the opaque
    // pixels when given, the rest blended.
    void BlendRuns(const TRunRows& rows, int left, int right, std::uint8_t* dest,
                   std::ptrdiff_t pitch) const;

private:
    template <typename TBlendRun>
    void WalkRuns(const TRunRows& rows, int left, int right, std::uint8_t* dest,
                  std::ptrdiff_t pitch, TBlendRun blendRun) const;
    template <typename TBlendRun>
    void WalkRow(const TAlphaRun* run, const TAlphaRun* end, const std::uint8_t* source,
                 const std::uint8_t* opaque, int left, int right, std::uint8_t* dest,
                 TBlendRun blendRun) const;

    // 16-bit formats other than 5-6-5 and 5-5-5 take the scalar rules whole.
    enum class TLayout { Unsupported, Xrgb8888, Rgb888, Rgb565, Rgb555, OtherMasks };

    TLayout Layout = TLayout::Unsupported;
    int PixelBytes = 0;
    TDDPixelFormat Format;
};
