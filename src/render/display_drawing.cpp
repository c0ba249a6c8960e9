#include "copy_clip.h"
#include "display.h"
#include "surface.h"

THResult TDisplay::DrawSurface(std::int32_t x, std::int32_t y, const TSurface* source,
                               const TRect* sourceRect) {
    if (!source)
        return E_INVALIDARG;
    // All of a source is its size in the callers' pixels, rounded up; the
    // clip cuts off what the rounding adds.
    const TRect wanted = sourceRect ? *sourceRect
                                    : TRect{0, 0, (source->GetWidth() + Scale - 1) / Scale,
                                            (source->GetHeight() + Scale - 1) / Scale};
    const TClippedCopy copy =
        ClipCopy(x, y, wanted, {Width, Height}, {source->GetWidth(), source->GetHeight()}, Scale);
    // The surface service refuses empty rectangles; nothing left is nothing
    // to do.
    if (!copy.Visible)
        return BackBuffer ? S_OK : E_POINTER;
    const std::uint32_t keying =
        source->IsColorKeyed() ? DDBLTFAST_SRCCOLORKEY : DDBLTFAST_NOCOLORKEY;
    return BlitToBackBuffer(copy.Dest.X, copy.Dest.Y, source->GetInterface().Get(), &copy.Source,
                            keying | DDBLTFAST_WAIT);
}

THResult TDisplay::BlitToBackBuffer(std::int32_t x, std::int32_t y, IDirectDrawSurface7* source,
                                    const TRect* sourceRect, std::uint32_t flags) {
    if (!BackBuffer)
        return E_POINTER;
    // A negative position becomes one far outside, which the service refuses.
    return BackBuffer->BltFast(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), source,
                               sourceRect, flags);
}

THResult TDisplay::ClearBackBuffer(std::uint32_t pixelValue) {
    if (!BackBuffer)
        return E_POINTER;
    TDDBltFx effects;
    effects.FillColor = pixelValue;
    return BackBuffer->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &effects);
}

THResult TDisplay::PresentBackBuffer() {
    // A display whose creation stopped between the two buffers has only one.
    if (!FrontBuffer || !BackBuffer)
        return E_POINTER;
    // Pictures of the old scale are never shown on a screen of another.
    if (!FitsWindowDensity())
        return DDERR_SURFACELOST;
    THResult result = S_OK;
    for (int attempt = 0; attempt < PresentAttempts; ++attempt) {
        result = FrontBuffer->Blt(&WindowRect, BackBuffer.Get(), nullptr, DDBLT_WAIT, nullptr);
        if (result == DDERR_SURFACELOST) {
            FrontBuffer->Restore();
            BackBuffer->Restore();
        }
        if (result != DDERR_WASSTILLDRAWING)
            break;
    }
    return result;
}
