/*
 * Moves raw pixels of 1 to 4 bytes between buffers: fills, exact copies, colour-keyed copies,
 * nearest-pixel stretches, and conversions into a 32-bit X8R8G8B8 window. A stretch first maps
 * each clipped destination column and row to a source coordinate, then visits the grid those two
 * lists form. The conversion into the window can be limited to the source pixels a TUnshownRows
 * lists, and answers the bounding rectangle of what it wrote so the caller can tell the window
 * which area changed.
 */
#include "pixel_operations.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>
#include <vector>

namespace {

// Load and Store move the low-order bytes of a uint32_t, which come first in memory only on a
// little-endian machine.
static_assert(std::endian::native == std::endian::little, "pixels are stored little-endian");

template <int Bytes>
std::uint32_t Load(const std::uint8_t* pixel) {
    std::uint32_t value = 0;
    // Copying Bytes bytes into a zeroed value reads a 3-byte pixel without touching the byte after
    // it and without needing alignment.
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
        // Any other size, 0 included, runs as 4 bytes.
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

// The source column of each clipped destination column, and the source row
// of each clipped destination row.
struct TStretchSteps {
    std::vector<int> Columns;
    std::vector<int> Rows;
};

TStretchSteps StretchSteps(const TStretch& s) {
    return {SourceSteps(s.DestRect.Left, s.DestRect.Width(), s.Clip.Left, s.Clip.Right,
                        s.SourceRect.Left, s.SourceRect.Width()),
            SourceSteps(s.DestRect.Top, s.DestRect.Height(), s.Clip.Top, s.Clip.Bottom,
                        s.SourceRect.Top, s.SourceRect.Height())};
}

template <typename TWritePixel>
void ForEachStretchedPixel(TPixelView source, const TStretch& s, TWritePixel writePixel) {
    // Rows run outer and columns inner, so writes go in destination order, row by row.
    const TStretchSteps steps = StretchSteps(s);
    const std::vector<int>& columns = steps.Columns;
    const std::vector<int>& rows = steps.Rows;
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
    // Each row is one memcpy of Width * BytesPerPixel bytes; only the source's pixel size is used,
    // so dest must share it.
    const auto rowBytes = static_cast<std::size_t>(sourceRect.Width() * source.BytesPerPixel);
    for (int r = 0; r < sourceRect.Height(); ++r)
        std::memcpy(dest.At(destTopLeft.X, destTopLeft.Y + r),
                    source.At(sourceRect.Left, sourceRect.Top + r), rowBytes);
}

void CopyKeyedPixels(TPixelView dest, TPixelPoint destTopLeft, TPixelView source,
                     const TRect& sourceRect, const TKeyRange& key) {
    // Masking the key bounds with the same ColorBits as each pixel keeps unused bits, such as the
    // top byte of a 32-bit format, out of the comparison.
    const std::uint32_t low = key.Low & key.ColorBits;
    const std::uint32_t high = key.High & key.ColorBits;
    WithPixelBytes(source.BytesPerPixel, [&](auto bytes) {
        for (int r = 0; r < sourceRect.Height(); ++r) {
            const std::uint8_t* from = source.At(sourceRect.Left, sourceRect.Top + r);
            std::uint8_t* to = dest.At(destTopLeft.X, destTopLeft.Y + r);
            for (int c = 0; c < sourceRect.Width(); ++c, from += bytes, to += bytes) {
                const std::uint32_t pixel = Load<bytes>(from);
                const std::uint32_t colour = pixel & key.ColorBits;
                // Only pixels outside the key range are stored; keyed pixels leave the destination
                // as it was. A key of 0 to 0 skips black and copies everything else.
                if (colour < low || colour > high)
                    Store<bytes>(to, pixel);
            }
        }
    });
}

void StretchPixels(TPixelView dest, TPixelView source, const TStretch& stretch) {
    // Copies dest's pixel size from each source pixel, so both buffers are taken to share one
    // size.
    const auto bytes = static_cast<std::size_t>(dest.BytesPerPixel);
    ForEachStretchedPixel(source, stretch, [&](int x, int y, const std::uint8_t* from) {
        std::memcpy(dest.At(x, y), from, bytes);
    });
}

namespace {

// Grows bounds to take in the row span [left, right) of row y.
void Extend(TRect& bounds, int left, int right, int y) {
    // An empty bounds, as a default TRect is, is replaced outright; merging with its zeros would
    // stretch the rectangle to the origin.
    if (bounds.Left >= bounds.Right) {
        bounds = {left, y, right, y + 1};
        return;
    }
    bounds = {std::min(bounds.Left, left), std::min(bounds.Top, y), std::max(bounds.Right, right),
              std::max(bounds.Bottom, y + 1)};
}

TRect CopyToXrgb(TPixelView dest, TPixelView source, const TXrgbConverter& toXrgb,
                 const TStretch& s, const TUnshownRows* unshown) {
    // At equal sizes each destination pixel's source is at a fixed offset from it: (x + shift.X, y
    // + shift.Y).
    const TPixelPoint shift{s.SourceRect.Left - s.DestRect.Left, s.SourceRect.Top - s.DestRect.Top};
    TRect written;
    for (int y = s.Clip.Top; y < s.Clip.Bottom; ++y) {
        const int sourceY = y + shift.Y;
        int left = s.Clip.Left;
        int right = s.Clip.Right;
        if (unshown) {
            // Rows outside unshown's range have nothing pending and are skipped.
            if (sourceY < unshown->Top() || sourceY >= unshown->Bottom())
                continue;
            const TUnshownRows::TSpan span = unshown->Row(sourceY);
            left = std::max(left, span.Left - shift.X);
            // The row's pending span is in source columns; subtracting shift.X turns it into
            // destination columns before narrowing it to the clip.
            right = std::min(right, span.Right - shift.X);
        }
        if (left >= right)
            continue;
        toXrgb.ConvertRow(dest.At(left, y), source.At(left + shift.X, sourceY), right - left);
        // Grows the written bounds by this row's run so the caller can report one rectangle.
        Extend(written, left, right, y);
    }
    return written;
}

} // namespace

TRect StretchToXrgb(TPixelView dest, TPixelView source, const TXrgbConverter& toXrgb,
                    const TStretch& s, const TUnshownRows* unshown) {
    // Equal sizes take the row-converting path; any other size maps each pixel through the step
    // lists.
    if (s.DestRect.Width() == s.SourceRect.Width() && s.DestRect.Height() == s.SourceRect.Height())
        return CopyToXrgb(dest, source, toXrgb, s, unshown);
    const TStretchSteps steps = StretchSteps(s);
    const std::vector<int>& columns = steps.Columns;
    const std::vector<int>& rows = steps.Rows;
    TRect written;
    WithPixelBytes(source.BytesPerPixel, [&](auto bytes) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Source columns never decrease from left to right, so the
            // columns showing a span of a source row lie together.
            auto first = columns.begin();
            auto end = columns.end();
            if (unshown) {
                if (rows[r] < unshown->Top() || rows[r] >= unshown->Bottom())
                    continue;
                const TUnshownRows::TSpan span = unshown->Row(rows[r]);
                // The first lower_bound finds the first clipped column whose source is at least
                // span.Left, the second the first at or past span.Right, so [first, end) are
                // exactly the columns drawn from [span.Left, span.Right).
                first = std::lower_bound(columns.begin(), columns.end(), span.Left);
                end = std::lower_bound(first, columns.end(), span.Right);
            }
            if (first >= end)
                continue;
            const int y = s.Clip.Top + static_cast<int>(r);
            // The run's offset within columns is its offset from the clip's left edge.
            const int left = s.Clip.Left + static_cast<int>(first - columns.begin());
            std::uint8_t* to = dest.At(left, y);
            for (auto column = first; column != end; ++column, to += 4)
                Store<4>(to, toXrgb(Load<bytes>(source.At(*column, rows[r]))));
            Extend(written, left, left + static_cast<int>(end - first), y);
        }
    });
    return written;
}
