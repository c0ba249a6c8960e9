#include "alpha_rows.h"

#include "pixel_words.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The scalar rules from `done` to the end of the row.
void Blend32From(int done, const std::uint8_t* source, std::uint8_t* dest, int count) {
    for (; done < count; ++done)
        if (const std::uint32_t s = Load32(source + 4 * done))
            Store32(dest + 4 * done, BlendPixel32(s, Load32(dest + 4 * done)));
}

template <std::uint32_t (*BlendPixel)(std::uint32_t, std::uint32_t)>
void Blend16From(int done, const std::uint8_t* source, std::uint8_t* dest, int count) {
    for (; done < count; ++done)
        if (const std::uint32_t s = Load32(source + 4 * done))
            Store16(dest + 2 * done, BlendPixel(s, Load16(dest + 2 * done)));
}

#if defined(__SSE2__)

__m128i Load(const std::uint8_t* bytes) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
}

void Store(std::uint8_t* bytes, __m128i value) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(bytes), value);
}

// Where the source word is 0 the destination stays.
__m128i KeepWhereClear(__m128i clear, __m128i dest, __m128i blended) {
    return _mm_or_si128(_mm_and_si128(clear, dest), _mm_andnot_si128(clear, blended));
}

// Four 32-bit pixels. Each channel's (d x inverse) >> 8 + s is worked out in
// a 16-bit lane, where it cannot overflow, and the three are added into
// the word with the carries the scalar rules have.
__m128i Blend4x32(__m128i s, __m128i d) {
    const __m128i byte = _mm_set1_epi32(0xFF);
    const __m128i blueRed = _mm_set1_epi32(0x00FF00FF);
    __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    const __m128i destBlueRed = _mm_and_si128(d, blueRed);
    const __m128i destGreen = _mm_and_si128(_mm_srli_epi32(d, 8), byte);
    const __m128i blueRedOut = _mm_add_epi16(
        _mm_srli_epi16(_mm_mullo_epi16(destBlueRed, inverse), 8), _mm_and_si128(s, blueRed));
    const __m128i greenOut = _mm_add_epi32(_mm_srli_epi16(_mm_mullo_epi16(destGreen, inverse), 8),
                                           _mm_and_si128(_mm_srli_epi32(s, 8), byte));
    const __m128i blended = _mm_add_epi32(blueRedOut, _mm_slli_epi32(greenOut, 8));
    return KeepWhereClear(_mm_cmpeq_epi32(s, _mm_setzero_si128()), d, blended);
}

int Blend32Vectors(const std::uint8_t* source, std::uint8_t* dest, int count, int room) {
    int done = 0;
    for (; done < count && done + 4 <= room; done += 4)
        Store(dest + 4 * done, Blend4x32(Load(source + 4 * done), Load(dest + 4 * done)));
    return done;
}

// One channel of eight source words, in 16-bit lanes.
__m128i Channel(__m128i low, __m128i high, int shift) {
    const __m128i byte = _mm_set1_epi32(0xFF);
    return _mm_packs_epi32(_mm_and_si128(_mm_srli_epi32(low, shift), byte),
                           _mm_and_si128(_mm_srli_epi32(high, shift), byte));
}

// ((field x inverse) >> 8) + (source channel >> loss), in 16-bit lanes.
__m128i BlendField(__m128i field, __m128i inverse, __m128i channel, int loss) {
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(field, inverse), 8),
                         _mm_srli_epi16(channel, loss));
}

// Eight 16-bit pixels: 5-6-5 when RedShift is 11, 5-5-5 when it is 10. The
// fields are added in 16-bit lanes, which cuts the sum to 16 bits as the
// scalar rules do.
template <int RedShift>
__m128i Blend8x16(__m128i low, __m128i high, __m128i d) {
    constexpr int GreenLoss = RedShift == 11 ? 2 : 3;
    const __m128i five = _mm_set1_epi16(0x1F);
    const __m128i greenMask = _mm_set1_epi16(RedShift == 11 ? 0x3F : 0x1F);
    const __m128i inverse = _mm_sub_epi16(_mm_set1_epi16(255), Channel(low, high, 24));
    const __m128i red = BlendField(_mm_and_si128(_mm_srli_epi16(d, RedShift), five), inverse,
                                   Channel(low, high, 16), 3);
    const __m128i green = BlendField(_mm_and_si128(_mm_srli_epi16(d, 5), greenMask), inverse,
                                     Channel(low, high, 8), GreenLoss);
    const __m128i blue = BlendField(_mm_and_si128(d, five), inverse, Channel(low, high, 0), 3);
    const __m128i blended =
        _mm_add_epi16(_mm_add_epi16(_mm_slli_epi16(red, RedShift), _mm_slli_epi16(green, 5)), blue);
    const __m128i zero = _mm_setzero_si128();
    const __m128i clear = _mm_packs_epi32(_mm_cmpeq_epi32(low, zero), _mm_cmpeq_epi32(high, zero));
    return KeepWhereClear(clear, d, blended);
}

template <int RedShift>
int Blend16Vectors(const std::uint8_t* source, std::uint8_t* dest, int count, int room) {
    int done = 0;
    for (; done < count && done + 8 <= room; done += 8)
        Store(dest + 2 * done,
              Blend8x16<RedShift>(Load(source + 4 * done), Load(source + 4 * done + 16),
                                  Load(dest + 2 * done)));
    return done;
}

#else

int Blend32Vectors(const std::uint8_t*, std::uint8_t*, int, int) {
    return 0;
}

template <int RedShift>
int Blend16Vectors(const std::uint8_t*, std::uint8_t*, int, int) {
    return 0;
}

#endif

// A run of count words: vectors as far as room allows, the scalar rules for
// the rest. Objects rather than functions, so that the walk over a sheet's
// runs takes each one in.
constexpr auto BlendRun32 = [](const std::uint8_t* source, std::uint8_t* dest, int count,
                               int room) {
    Blend32From(Blend32Vectors(source, dest, count, room), source, dest, count);
};

template <int RedShift, std::uint32_t (*BlendPixel)(std::uint32_t, std::uint32_t)>
constexpr auto BlendRun16 =
    [](const std::uint8_t* source, std::uint8_t* dest, int count, int room) {
        Blend16From<BlendPixel>(Blend16Vectors<RedShift>(source, dest, count, room), source, dest,
                                count);
    };

// Runs inside a piece are a few dozen pixels: a call of the library's copy
// costs more than the copy.
void CopyBytes(std::uint8_t* dest, const std::uint8_t* source, int count) {
    int done = 0;
#if defined(__SSE2__)
    for (; done + 16 <= count; done += 16)
        Store(dest + done, Load(source + done));
#endif
    for (; done + 4 <= count; done += 4)
        Store32(dest + done, Load32(source + done));
    for (; done < count; ++done)
        dest[done] = source[done];
}

} // namespace

TAlphaRows::TAlphaRows(const TDDPixelFormat& destFormat) : Format(destFormat) {
    if (destFormat.Flags & DDPF_FOURCC)
        return;
    const auto masks = std::tuple(destFormat.RedMask, destFormat.GreenMask, destFormat.BlueMask);
    switch (destFormat.RGBBitCount) {
    case 16:
        if (!destFormat.RedMask || !destFormat.GreenMask || !destFormat.BlueMask)
            return;
        if (masks == std::tuple(0xF800u, 0x07E0u, 0x001Fu))
            Layout = TLayout::Rgb565;
        else if (masks == std::tuple(0x7C00u, 0x03E0u, 0x001Fu))
            Layout = TLayout::Rgb555;
        else
            Layout = TLayout::OtherMasks;
        PixelBytes = 2;
        return;
    case 24:
        Layout = TLayout::Rgb888;
        PixelBytes = 3;
        return;
    case 32:
        Layout = TLayout::Xrgb8888;
        PixelBytes = 4;
        return;
    default:
        return;
    }
}

void TAlphaRows::Blend(const std::uint8_t* source, std::uint8_t* dest, int count, int room) const {
    switch (Layout) {
    case TLayout::Xrgb8888:
        BlendRun32(source, dest, count, room);
        return;
    case TLayout::Rgb565:
        BlendRun16<11, BlendPixel565>(source, dest, count, room);
        return;
    case TLayout::Rgb555:
        BlendRun16<10, BlendPixel555>(source, dest, count, room);
        return;
    case TLayout::Rgb888:
        for (int done = 0; done < count; ++done)
            if (const std::uint32_t s = Load32(source + 4 * done))
                BlendPixel24(s, dest + 3 * done);
        return;
    case TLayout::OtherMasks:
        BlendPremultiplied({source, 0, dest, 0, count, 1}, Format);
        return;
    case TLayout::Unsupported:
        return;
    }
}

// Runs of one kind never follow each other, so the words after a blended run
// are clear or opaque: a vector may reach into them. Opaque pixels blended so
// get what their own copy writes again.
template <typename TBlendRun>
void TAlphaRows::WalkRow(const TAlphaRun* run, const TAlphaRun* end, const std::uint8_t* source,
                         const std::uint8_t* opaque, int left, int right, std::uint8_t* dest,
                         TBlendRun blendRun) const {
    int start = 0;
    for (; run != end && run->End <= left; ++run)
        start = run->End;
    for (; run != end && start < right; start = run->End, ++run) {
        const int from = std::max(start, left);
        const int count = std::min(run->End, right) - from;
        std::uint8_t* to = dest + std::ptrdiff_t(from - left) * PixelBytes;
        switch (run->Kind) {
        case TAlphaRunKind::Clear:
            break;
        case TAlphaRunKind::Opaque:
            if (opaque) {
                CopyBytes(to, opaque + std::ptrdiff_t(from) * PixelBytes, count * PixelBytes);
                break;
            }
            blendRun(source + 4 * std::ptrdiff_t(from), to, count, count);
            break;
        case TAlphaRunKind::Blended: {
            const int room = run + 1 != end ? std::min((run + 1)->End, right) - from : count;
            blendRun(source + 4 * std::ptrdiff_t(from), to, count, room);
            break;
        }
        }
    }
}

// The layout is settled once for all the rows.
template <typename TBlendRun>
void TAlphaRows::WalkRuns(const TRunRows& rows, int left, int right, std::uint8_t* dest,
                          std::ptrdiff_t pitch, TBlendRun blendRun) const {
    for (int r = 0; r < rows.Count; ++r, dest += pitch)
        WalkRow(rows.Runs + rows.RunStarts[r], rows.Runs + rows.RunStarts[r + 1],
                rows.Words + r * rows.WordPitch,
                rows.Opaque ? rows.Opaque + r * rows.OpaquePitch : nullptr, left, right, dest,
                blendRun);
}

void TAlphaRows::BlendRuns(const TRunRows& rows, int left, int right, std::uint8_t* dest,
                           std::ptrdiff_t pitch) const {
    switch (Layout) {
    case TLayout::Xrgb8888:
        WalkRuns(rows, left, right, dest, pitch, BlendRun32);
        return;
    case TLayout::Rgb565:
        WalkRuns(rows, left, right, dest, pitch, BlendRun16<11, BlendPixel565>);
        return;
    case TLayout::Rgb555:
        WalkRuns(rows, left, right, dest, pitch, BlendRun16<10, BlendPixel555>);
        return;
    default:
        WalkRuns(rows, left, right, dest, pitch,
                 [this](const std::uint8_t* from, std::uint8_t* to, int count, int room) {
                     Blend(from, to, count, room);
                 });
        return;
    }
}
