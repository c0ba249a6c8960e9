#include "pixel_operations.h"

#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are stored little-endian");

template <int Bytes>
std::uint32_t Load(const std::uint8_t* pixel) {
    std::uint32_t value = 0;
    std::memcpy(&value, pixel, Bytes);
    return value;
}

template <int Bytes>
void Store(std::uint8_t* pixel, std::uint32_t value) {
    std::memcpy(pixel, &value, Bytes);
}

// Runs action with the pixel size as a constant, so the inner loops are
// compiled once per size rather than looping over bytes.
template <typename TAction>
void WithPixelBytes(int bytesPerPixel, TAction action) {
    switch (bytesPerPixel) {
    case 1:
        return action(std::integral_constant<int, 1>{});
    case 2:
        return action(std::integral_constant<int, 2>{});
    case 3:
        return action(std::integral_constant<int, 3>{});
    default:
        return action(std::integral_constant<int, 4>{});
    }
}

// Source coordinates of each destination column or row of a stretch.
std::vector<int> SourceSteps(int destStart, int destLength, int clipStart, int clipEnd,
                             int sourceStart, int sourceLength) {
    std::vector<int> steps;
    steps.reserve(static_cast<std::size_t>(clipEnd - clipStart));
    for (int d = clipStart; d < clipEnd; ++d)
        steps.push_back(sourceStart + static_cast<int>(static_cast<std::int64_t>(d - destStart) *
                                                       sourceLength / destLength));
    return steps;
}

template <typename TWritePixel>
void ForEachStretchedPixel(TPixelView source, const TStretch& s, TWritePixel writePixel) {
    const std::vector<int> columns =
        SourceSteps(s.DestRect.Left, s.DestRect.Width(), s.Clip.Left, s.Clip.Right,
                    s.SourceRect.Left, s.SourceRect.Width());
    const std::vector<int> rows =
        SourceSteps(s.DestRect.Top, s.DestRect.Height(), s.Clip.Top, s.Clip.Bottom,
                    s.SourceRect.Top, s.SourceRect.Height());
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < columns.size(); ++c)
            writePixel(s.Clip.Left + static_cast<int>(c), s.Clip.Top + static_cast<int>(r),
                       source.At(columns[c], rows[r]));
}

} // namespace

void FillPixels(TPixelView dest, const TRect& rect, std::uint32_t value) {
    WithPixelBytes(dest.BytesPerPixel, [&](auto bytes) {
        for (int y = rect.Top; y < rect.Bottom; ++y) {
            std::uint8_t* to = dest.At(rect.Left, y);
            for (int x = rect.Left; x < rect.Right; ++x, to += bytes)
                Store<bytes>(to, value);
        }
    });
}

void CopyPixels(TPixelView dest, TPixelPoint destTopLeft, TPixelView source,
                const TRect& sourceRect) {
    const auto rowBytes = static_cast<std::size_t>(sourceRect.Width() * source.BytesPerPixel);
    for (int r = 0; r < sourceRect.Height(); ++r)
        std::memcpy(dest.At(destTopLeft.X, destTopLeft.Y + r),
                    source.At(sourceRect.Left, sourceRect.Top + r), rowBytes);
}

void CopyKeyedPixels(TPixelView dest, TPixelPoint destTopLeft, TPixelView source,
                     const TRect& sourceRect, const TKeyRange& key) {
    const std::uint32_t low = key.Low & key.ColorBits;
    const std::uint32_t high = key.High & key.ColorBits;
    WithPixelBytes(source.BytesPerPixel, [&](auto bytes) {
        for (int r = 0; r < sourceRect.Height(); ++r) {
            const std::uint8_t* from = source.At(sourceRect.Left, sourceRect.Top + r);
            std::uint8_t* to = dest.At(destTopLeft.X, destTopLeft.Y + r);
            for (int c = 0; c < sourceRect.Width(); ++c, from += bytes, to += bytes) {
                const std::uint32_t pixel = Load<bytes>(from);
                const std::uint32_t colour = pixel & key.ColorBits;
                if (colour < low || colour > high)
                    Store<bytes>(to, pixel);
            }
        }
    });
}

void StretchPixels(TPixelView dest, TPixelView source, const TStretch& stretch) {
    const auto bytes = static_cast<std::size_t>(dest.BytesPerPixel);
    ForEachStretchedPixel(source, stretch, [&](int x, int y, const std::uint8_t* from) {
        std::memcpy(dest.At(x, y), from, bytes);
    });
}

void StretchToXrgb(TPixelView dest, TPixelView source, const TDDPixelFormat& sourceFormat,
                   const TStretch& stretch) {
    const TXrgbConverter toXrgb(sourceFormat);
    WithPixelBytes(source.BytesPerPixel, [&](auto bytes) {
        ForEachStretchedPixel(source, stretch, [&](int x, int y, const std::uint8_t* from) {
            Store<4>(dest.At(x, y), toXrgb(Load<bytes>(from)));
        });
    });
}
