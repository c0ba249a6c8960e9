#include "alpha_blend.h"
#include "display.h"
#include "surface_release.h"

#include <limits>

namespace {

bool FitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

THResult TDisplay::DrawAlpha(std::int32_t x, std::int32_t y, TBitmap* bitmap,
                             const TRect* sourceRect) {
    TBitmapInfo info;
    if (!bitmap)
        return AlphaNotDrawn;
    if (!GetObjectA(bitmap, info))
        return E_INVALIDARG;
    const TRect rect = sourceRect ? *sourceRect : TRect{0, 0, info.Width, info.Height};
    const std::int64_t width = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t height = std::int64_t{rect.Bottom} - rect.Top;
    if (width < 1 || height < 1)
        return S_OK;
    // Reading outside the bitmap's rows is never done, whatever the caller asks.
    if (info.BitsPixel != 32 || info.WidthBytes != 4 * info.Width || rect.Left < 0 ||
        rect.Top < 0 || rect.Right > info.Width || rect.Bottom > info.Height)
        return E_INVALIDARG;
    if (!FitsIn32Bits(x + width) || !FitsIn32Bits(y + height))
        return DDERR_INVALIDRECT;
    if (!BackBuffer)
        return E_POINTER;
    const TRect lockRect{x, y, static_cast<std::int32_t>(x + width),
                         static_cast<std::int32_t>(y + height)};
    TDDSurfaceDesc2 locked;
    if (const THResult result = BackBuffer->Lock(&lockRect, &locked, DDLOCK_WAIT); Failed(result))
        return result;
    const TAlphaBlend blend{info.Bits + std::ptrdiff_t{rect.Top} * info.WidthBytes + 4 * rect.Left,
                            info.WidthBytes,
                            static_cast<std::uint8_t*>(locked.Surface),
                            locked.Pitch,
                            static_cast<int>(width),
                            static_cast<int>(height)};
    const bool drawn = BlendPremultiplied(blend, locked.PixelFormat);
    const THResult unlocked = UnlockSurface(*BackBuffer.Get(), &lockRect);
    return drawn || Failed(unlocked) ? unlocked : AlphaNotDrawn;
}
