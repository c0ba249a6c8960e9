#include "pixel_operations.h"

#include <cstring>
#include <vector>

namespace {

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

std::uint32_t ReadPixel(const std::uint8_t* pixel, int bytesPerPixel) {
    std::uint32_t value = 0;
    for (int i = bytesPerPixel - 1; i >= 0; --i)
        value = (value << 8) | pixel[i];
    return value;
}

void WritePixel(std::uint8_t* pixel, int bytesPerPixel, std::uint32_t value) {
    for (int i = 0; i < bytesPerPixel; ++i, value >>= 8)
        pixel[i] = static_cast<std::uint8_t>(value);
}

void FillPixels(TPixelView dest, const TRect& rect, std::uint32_t value) {
    for (int y = rect.Top; y < rect.Bottom; ++y)
        for (int x = rect.Left; x < rect.Right; ++x)
            WritePixel(dest.At(x, y), dest.BytesPerPixel, value);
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
    const int bytes = source.BytesPerPixel;
    const std::uint32_t low = key.Low & key.ColorBits;
    const std::uint32_t high = key.High & key.ColorBits;
    for (int r = 0; r < sourceRect.Height(); ++r) {
        const std::uint8_t* from = source.At(sourceRect.Left, sourceRect.Top + r);
        std::uint8_t* to = dest.At(destTopLeft.X, destTopLeft.Y + r);
        for (int c = 0; c < sourceRect.Width(); ++c, from += bytes, to += bytes) {
            const std::uint32_t colour = ReadPixel(from, bytes) & key.ColorBits;
            if (colour < low || colour > high)
                std::memcpy(to, from, static_cast<std::size_t>(bytes));
        }
    }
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
    const int bytes = source.BytesPerPixel;
    ForEachStretchedPixel(source, stretch, [&](int x, int y, const std::uint8_t* from) {
        WritePixel(dest.At(x, y), 4, toXrgb(ReadPixel(from, bytes)));
    });
}
