/*
 * Blends a 32-bit bitmap or an alpha sheet onto the display's back buffer. Both DrawAlpha
 * overloads first turn the caller's source rectangle into sheet pixels by multiplying it by Scale
 * in 64-bit arithmetic. They draw nothing for an empty rectangle and refuse one that leaves the
 * sheet. They then pass a row-blending lambda to BlendLocked, which locks exactly the destination
 * rectangle, runs the lambda only when the locked pixel format is supported, and always unlocks
 * what it locked.
 */
#include "alpha_sheet.h"
#include "display.h"
#include "surface_release.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Checks that a scaled 64-bit coordinate can become one of TRect's 32-bit fields before the lock
// rectangle is built.
bool FitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

// Kept 64 bits wide so that scaling cannot wrap: a Right of 1,000,000,000 at scale 3 becomes
// 3,000,000,000, which Within then rejects.
struct TWideRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    std::int64_t Width() const { return Right - Left; }
    std::int64_t Height() const { return Bottom - Top; }
    // Passing this check bounds every edge by the int sizes, which is what makes the casts in
    // Narrow lossless.
    bool Within(int width, int height) const {
        return Left >= 0 && Top >= 0 && Right <= width && Bottom <= height;
    }
    // Only for a rectangle within a sheet.
    TRect Narrow() const {
        return {static_cast<std::int32_t>(Left), static_cast<std::int32_t>(Top),
                static_cast<std::int32_t>(Right), static_cast<std::int32_t>(Bottom)};
    }
};

// The caller's rectangle in the sheet's own pixels, scale to each of the
// caller's; all of a sheet of width by height for nullptr.
TWideRect SheetRect(const TRect* sourceRect, int scale, int width, int height) {
    // With no rectangle the whole sheet is used, already in the sheet's own pixels, so it is not
    // scaled.
    if (!sourceRect)
        return {0, 0, width, height};
    // For example, at Scale 2 the caller's {3, 4, 10, 12} becomes {6, 8, 20, 24}.
    const std::int64_t k = scale;
    return {k * sourceRect->Left, k * sourceRect->Top, k * sourceRect->Right,
            k * sourceRect->Bottom};
}

} // namespace

// The lock covers exactly the drawn rectangle, at the caller's position
// multiplied by the scale; every path that locked unlocks.
template <typename TBlendRows>
THResult TDisplay::BlendLocked(std::int32_t x, std::int32_t y, std::int64_t width,
                               std::int64_t height, TBlendRows blendRows) {
    // The destination corner is also scaled; width and height are already in sheet pixels, so they
    // are added unscaled.
    const std::int64_t left = std::int64_t{x} * Scale;
    const std::int64_t top = std::int64_t{y} * Scale;
    if (!FitsIn32Bits(left) || !FitsIn32Bits(top) || !FitsIn32Bits(left + width) ||
        !FitsIn32Bits(top + height))
        return DDERR_INVALIDRECT;
    if (!BackBuffer)
        return E_POINTER;
    const TRect lockRect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                         static_cast<std::int32_t>(left + width),
                         static_cast<std::int32_t>(top + height)};
    TDDSurfaceDesc2 locked;
    // A failed lock returns at once: there is nothing to unlock.
    if (const THResult result = BackBuffer->Lock(&lockRect, &locked, DDLOCK_WAIT); Failed(result))
        return result;
    // An unsupported format skips the blend but still reaches the unlock below.
    const TAlphaRows rows(locked.PixelFormat);
    if (rows.Supported())
        blendRows(rows, locked.PixelFormat, static_cast<std::uint8_t*>(locked.Surface),
                  std::ptrdiff_t{locked.Pitch});
    const THResult unlocked = UnlockSurface(*BackBuffer.Get(), &lockRect);
    // If the format was supported, the unlock's result is returned. If it was not, AlphaNotDrawn
    // is returned, unless the unlock failed, in which case its failure wins.
    return rows.Supported() || Failed(unlocked) ? unlocked : AlphaNotDrawn;
}

THResult TDisplay::DrawAlpha(std::int32_t x, std::int32_t y, const TBitmap* bitmap,
                             const TRect* sourceRect) {
    TBitmapInfo info;
    if (!bitmap)
        return AlphaNotDrawn;
    if (!GetObjectA(bitmap, info))
        return E_INVALIDARG;
    const TWideRect wide = SheetRect(sourceRect, Scale, info.Width, info.Height);
    const std::int64_t width = wide.Width();
    const std::int64_t height = wide.Height();
    // An empty or inverted rectangle draws nothing and counts as success, before any format check.
    if (width < 1 || height < 1)
        return S_OK;
    // Reading outside the bitmap's rows is never done, whatever the caller asks.
    if (info.BitsPixel != 32 || info.WidthBytes != 4 * info.Width ||
        !wide.Within(info.Width, info.Height))
        return E_INVALIDARG;
    const TRect rect = wide.Narrow();
    // The first source pixel at 4 bytes each; requiring WidthBytes to equal 4 times Width means
    // rows have no padding.
    const std::uint8_t* source =
        info.Bits + std::ptrdiff_t{rect.Top} * info.WidthBytes + 4 * rect.Left;
    return BlendLocked(x, y, width, height,
                       [&](const TAlphaRows& rows, const TDDPixelFormat&, std::uint8_t* dest,
                           std::ptrdiff_t pitch) {
                           // The destination advances by the surface pitch and the source by the
                           // bitmap's row length; width fits in int because Within bounded it by
                           // info.Width.
                           for (int row = 0; row < height; ++row, dest += pitch)
                               rows.Blend(source + std::ptrdiff_t{row} * info.WidthBytes, dest,
                                          static_cast<int>(width));
                       });
}

THResult TDisplay::DrawAlpha(std::int32_t x, std::int32_t y, const TAlphaSheet& sheet,
                             const TRect* sourceRect) {
    // An empty sheet reports AlphaNotDrawn without locking anything.
    if (!sheet)
        return AlphaNotDrawn;
    const TWideRect wide = SheetRect(sourceRect, Scale, sheet.Width(), sheet.Height());
    const std::int64_t width = wide.Width();
    const std::int64_t height = wide.Height();
    if (width < 1 || height < 1)
        return S_OK;
    if (!wide.Within(sheet.Width(), sheet.Height()))
        return E_INVALIDARG;
    const TRect rect = wide.Narrow();
    return BlendLocked(x, y, width, height,
                       [&](const TAlphaRows& rows, const TDDPixelFormat& format, std::uint8_t* dest,
                           std::ptrdiff_t pitch) {
                           // The sheet supplies its rows from rect.Top to rect.Bottom in the
                           // locked surface's format, and the column limits rect.Left and
                           // rect.Right are passed alongside them.
                           rows.BlendRuns(sheet.RunRows(rect.Top, rect.Bottom, format), rect.Left,
                                          rect.Right, dest, pitch);
                       });
}
