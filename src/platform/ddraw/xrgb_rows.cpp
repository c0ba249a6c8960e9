#include "pixel_format.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Whole rows into a window: what every presentation spends its time on. The
// vector loops give exactly what the converter's operator() gives for each
// pixel; the scalar tails and other formats use it directly.

namespace {

std::uint32_t Load(const std::uint8_t* pixel, int bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, pixel, static_cast<std::size_t>(bytes));
    return value;
}

void Store(std::uint8_t* pixel, std::uint32_t value) {
    std::memcpy(pixel, &value, sizeof value);
}

#if defined(__SSE2__)

// Converts a row Step pixels at a time. The pixels that fill no whole step
// are converted by the step that ends with the row, again over pixels
// already done: each pixel's value follows from its own source pixel alone,
// and a row never converts onto itself. Returns the pixels done, none for a
// row shorter than a step.
template <int Step, int SourceBytes, typename TConvertStep>
int InSteps(std::uint8_t* dest, const std::uint8_t* source, int count, TConvertStep convertStep) {
    if (count < Step)
        return 0;
    for (int done = 0; done + Step <= count; done += Step)
        convertStep(dest + 4 * done, source + SourceBytes * done);
    if (count % Step != 0)
        convertStep(dest + 4 * (count - Step), source + SourceBytes * (count - Step));
    return count;
}

// The unused byte becomes 0xFF; the colour bytes stay.
int OpaqueXrgbRows(std::uint8_t* dest, const std::uint8_t* source, int count) {
    const __m128i unused = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return InSteps<4, 4>(dest, source, count, [unused](std::uint8_t* to, const std::uint8_t* from) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_or_si128(pixels, unused));
    });
}

// Five or six bits widened to eight by repeating their top bits below them.
__m128i Widen5(__m128i field) {
    return _mm_or_si128(_mm_slli_epi16(field, 3), _mm_srli_epi16(field, 2));
}

__m128i Widen6(__m128i field) {
    return _mm_or_si128(_mm_slli_epi16(field, 2), _mm_srli_epi16(field, 4));
}

// Eight 16-bit pixels a step; RedShift 11 with a 6-bit green (5-6-5), or 10
// with a 5-bit green (5-5-5).
template <int RedShift>
int Widen16Rows(std::uint8_t* dest, const std::uint8_t* source, int count) {
    const __m128i five = _mm_set1_epi16(0x1F);
    const __m128i greenMask = _mm_set1_epi16(RedShift == 11 ? 0x3F : 0x1F);
    const __m128i unused = _mm_set1_epi16(static_cast<short>(0xFF00));
    return InSteps<8, 2>(dest, source, count, [=](std::uint8_t* to, const std::uint8_t* from) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        const __m128i red = Widen5(_mm_and_si128(_mm_srli_epi16(pixels, RedShift), five));
        const __m128i greenField = _mm_and_si128(_mm_srli_epi16(pixels, 5), greenMask);
        const __m128i green = RedShift == 11 ? Widen6(greenField) : Widen5(greenField);
        const __m128i blue = Widen5(_mm_and_si128(pixels, five));
        const __m128i greenBlue = _mm_or_si128(_mm_slli_epi16(green, 8), blue);
        const __m128i unusedRed = _mm_or_si128(unused, red);
        auto* out = reinterpret_cast<__m128i*>(to);
        _mm_storeu_si128(out, _mm_unpacklo_epi16(greenBlue, unusedRed));
        _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(greenBlue, unusedRed));
    });
}

#else

int OpaqueXrgbRows(std::uint8_t*, const std::uint8_t*, int) {
    return 0;
}

template <int RedShift>
int Widen16Rows(std::uint8_t*, const std::uint8_t*, int) {
    return 0;
}

#endif

} // namespace

void TXrgbConverter::ConvertRow(std::uint8_t* dest, const std::uint8_t* source, int count) const {
    int done = 0;
    switch (RowKind) {
    case TRowKind::Xrgb8888:
        done = OpaqueXrgbRows(dest, source, count);
        break;
    case TRowKind::Rgb565:
        done = Widen16Rows<11>(dest, source, count);
        break;
    case TRowKind::Rgb555:
        done = Widen16Rows<10>(dest, source, count);
        break;
    case TRowKind::Rgb888:
        // Four bytes read for three, but never past the row's last pixel.
        for (; done + 1 < count; ++done)
            Store(dest + 4 * done, Load(source + 3 * done, 4) | 0xFF000000u);
        break;
    case TRowKind::Table:
        break;
    }
    for (; done < count; ++done)
        Store(dest + 4 * done, (*this)(Load(source + BytesPerPixel * done, BytesPerPixel)));
}
