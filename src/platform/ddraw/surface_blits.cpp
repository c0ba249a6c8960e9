/*
 * Carries out a surface's Blt and BltFast. Both take any injected failure first, check flags, then
 * resolve the source through FromInterface and CheckCopy before any pixel moves. Copies onto an
 * ordinary surface write its own pixel buffer and note the area through Changed; copies and fills
 * onto the primary surface go to the borrowed window instead, converted to X8R8G8B8 and clipped to
 * the visible client area. ShowIn uses the rows noted by Changed to redraw only what moved when a
 * surface is shown the same way as last time.
 */
#include "direct_draw_object.h"
#include "direct_draw_surface.h"
#include "presentation_window.h"

#include <algorithm>
#include <limits>
#include <new>

// The copies and fills of a surface: Blt (stretching, onto the window for the
// primary surface, or a colour fill) and BltFast (an exact copy at a point,
// with or without the source colour key).

namespace {

// Destination rectangles on the primary surface are screen coordinates; the
// window may lie partly off the screen, so they are only kept within a
// range where no arithmetic on them can overflow.
constexpr std::int32_t ScreenCoordinateLimit = 1 << 24;

// Rejects empty and inverted rectangles as well as ones with any edge beyond the limit.
bool IsSaneScreenRect(const TRect& rect) {
    const auto sane = [](std::int32_t value) {
        return value > -ScreenCoordinateLimit && value < ScreenCoordinateLimit;
    };
    return rect.Left < rect.Right && rect.Top < rect.Bottom && sane(rect.Left) && sane(rect.Top) &&
           sane(rect.Right) && sane(rect.Bottom);
}

TRect Offset(const TRect& rect, TPixelPoint by) {
    return {rect.Left - by.X, rect.Top - by.Y, rect.Right - by.X, rect.Bottom - by.Y};
}

TRect Intersection(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// A copy of a surface's own pixels, for copies whose source and destination
// are the same surface and may overlap.
bool CopyOut(TPixelView source, TRect& sourceRect, TSurfacePixels& copy) {
    // The copy is exactly the source rectangle's size; sourceRect then names the copy's Bounds(),
    // whose top-left holds the pixels CopyPixels placed at (0, 0).
    if (!copy.Allocate(sourceRect.Width(), sourceRect.Height(), source.BytesPerPixel))
        return false;
    CopyPixels(copy.View(), {0, 0}, source, sourceRect);
    sourceRect = copy.Bounds();
    return true;
}

} // namespace

THResult TDirectDrawSurface::CheckCopy(TDirectDrawSurface* source, const TRect* sourceRect,
                                       TRect& resolvedSourceRect) const {
    // The primary surface is refused as a source of any copy.
    if (source->Shape.Primary)
        return DDERR_UNSUPPORTED;
    if (IsFourCC(source->Shape.Format) || IsFourCC(Shape.Format))
        return DDERR_UNSUPPORTEDFORMAT;
    // Formats must match exactly, except when writing to the primary surface, where each pixel is
    // converted for the window.
    if (!Shape.Primary && source->Shape.Format != Shape.Format)
        return DDERR_INVALIDPIXELFORMAT;
    resolvedSourceRect = sourceRect ? *sourceRect : source->Bounds();
    if (!IsInside(resolvedSourceRect, source->Bounds()))
        return DDERR_INVALIDRECT;
    // The order of the checks decides which error wins: a bad rectangle is reported before a lost
    // or busy surface.
    if (IsLost() || source->IsLost())
        return DDERR_SURFACELOST;
    if (IsBusy() || source->IsBusy())
        return DDERR_SURFACEBUSY;
    return DD_OK;
}

THResult TDirectDrawSurface::Blt(const TRect* destRect, IDirectDrawSurface7* source,
                                 const TRect* sourceRect, std::uint32_t flags,
                                 const TDDBltFx* effects) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::Blt))
        return *fault;
    // Only COLORFILL and WAIT are accepted, and WAIT changes nothing here; an effects structure
    // must state its own size.
    if ((flags & ~(DDBLT_COLORFILL | DDBLT_WAIT)) || (effects && effects->Size != sizeof(TDDBltFx)))
        return DDERR_INVALIDPARAMS;
    if (flags & DDBLT_COLORFILL) {
        // A fill takes its colour from effects and must not name a source.
        if (!effects || source)
            return DDERR_INVALIDPARAMS;
        if (IsFourCC(Shape.Format))
            return DDERR_UNSUPPORTEDFORMAT;
        if (IsLost())
            return DDERR_SURFACELOST;
        if (IsBusy())
            return DDERR_SURFACEBUSY;
        // A fill passes no source and an empty rectangle; effects carries FillColor.
        return Shape.Primary ? BltToWindow(destRect, nullptr, {}, effects)
                             : BltToPixels(destRect, nullptr, {}, effects);
    }
    if (!source)
        return DDERR_INVALIDPARAMS;
    TDirectDrawSurface* from = FromInterface(source);
    if (!from)
        return DDERR_INVALIDOBJECT;
    TRect fromRect;
    if (const THResult result = CheckCopy(from, sourceRect, fromRect); Failed(result))
        return result;
    // Allocation failures while copying, such as for the stretch's step lists, come back as
    // DDERR_OUTOFMEMORY.
    try {
        return Shape.Primary ? BltToWindow(destRect, from, fromRect, nullptr)
                             : BltToPixels(destRect, from, fromRect, nullptr);
    } catch (const std::bad_alloc&) {
        return DDERR_OUTOFMEMORY;
    }
}

THResult TDirectDrawSurface::BltToPixels(const TRect* destRect, TDirectDrawSurface* source,
                                         const TRect& sourceRect, const TDDBltFx* fill) {
    const TRect dest = destRect ? *destRect : Bounds();
    if (!IsInside(dest, Bounds()))
        return DDERR_INVALIDRECT;
    // The area is noted before writing, fills included, so the next ShowIn redraws it.
    Changed(dest);
    if (fill) {
        FillPixels(Pixels.View(), dest, fill->FillColor);
        return DD_OK;
    }
    TPixelView from = source->Pixels.View();
    TRect fromRect = sourceRect;
    TSurfacePixels copy;
    // A surface copying onto itself reads from a separate copy, so overlapping rectangles see the
    // source as it was before the write.
    if (source == this) {
        if (!CopyOut(from, fromRect, copy))
            return DDERR_OUTOFMEMORY;
        from = copy.View();
    }
    // Equal sizes copy rows directly; any other size stretches with the whole destination as the
    // clip.
    if (dest.Width() == fromRect.Width() && dest.Height() == fromRect.Height())
        CopyPixels(Pixels.View(), {dest.Left, dest.Top}, from, fromRect);
    else
        StretchPixels(Pixels.View(), from, {dest, dest, fromRect});
    return DD_OK;
}

THResult TDirectDrawSurface::BltToWindow(const TRect* destRect, TDirectDrawSurface* source,
                                         const TRect& sourceRect, const TDDBltFx* fill) {
    TPresentationWindow* window = Window();
    if (!window)
        return DDERR_NOHWND;
    const TRect dest = destRect ? *destRect : Bounds();
    // destRect is in screen coordinates here, not the surface's, so it is not checked against
    // Bounds().
    if (!IsSaneScreenRect(dest))
        return DDERR_INVALIDRECT;
    const TPixelMemory pixels = window->ClientPixels();
    if (!pixels.Bits || pixels.Format.BitCount != 32)
        return DD_OK; // no visible pixels to show anything in
    const TPixelSize client = window->ClientSize();
    // The drawable area is the smaller of the client size and the pixel buffer's size, in each
    // direction.
    const TRect visible{0, 0, std::min(client.Width, pixels.Width),
                        std::min(client.Height, pixels.Height)};
    // Screen to client: dest (100, 100)-(740, 580) with the client origin at screen (100, 100)
    // becomes (0, 0)-(640, 480).
    const TRect clientDest = Offset(dest, window->ClientToScreen({0, 0}));
    const TRect clip = Intersection(clientDest, visible);
    // A destination wholly outside the visible area draws nothing and still succeeds.
    if (clip.Left >= clip.Right || clip.Top >= clip.Bottom)
        return DD_OK;
    if (!fill) {
        // this is recorded as the primary in the showing that ShowIn compares with its last one.
        source->ShowIn(*window, pixels, {clientDest, clip, sourceRect}, this);
        return DD_OK;
    }
    // A fill colour is laid out in the display format, so it is converted like any shown pixel; in
    // Rgb565, 0xF800 fills with 0xFFFF0000.
    const TDDPixelFormat format = DisplayPixelFormat(TDisplayState::Instance().Format);
    FillPixels({pixels.Bits, pixels.Pitch, 4}, clip, TXrgbConverter(format)(fill->FillColor));
    window->PixelsChanged(clip);
    return DD_OK;
}

// A window keeps what it was shown, so showing the same surface the same way
// again needs only what changed since: a frame that redrew a few cells costs
// a few cells.
void TDirectDrawSurface::ShowIn(TPresentationWindow& window, const TPixelMemory& target,
                                const TStretch& stretch, const void* primary) {
    // The showing records what decides where pixels land: primary, window, the window's pixel
    // version, the stretch, and the target buffer and pitch.
    TShowing showing{primary, &window, window.PixelsVersion(), stretch, target.Bits, target.Pitch};
    // Only when all of these match the last showing can the window still hold that frame, so only
    // then is the redraw limited to Unshown.
    const bool unchanged = LastShown == showing;
    if (!ToXrgb)
        ToXrgb.emplace(Shape.Format);
    const TRect written = StretchToXrgb({target.Bits, target.Pitch, 4}, Pixels.View(), *ToXrgb,
                                        stretch, unchanged ? &Unshown : nullptr);
    if (written.Left < written.Right)
        window.PixelsChanged(written);
    // The version is read again after PixelsChanged, which may advance it, so the next call
    // compares against the state this call left.
    showing.WindowVersion = window.PixelsVersion();
    LastShown = showing;
    // Everything is now shown, so the pending rows start empty again for the surface's height.
    Unshown.Clear(Pixels.Height());
}

void TDirectDrawSurface::Changed(const TRect& rect) {
    // Nothing is tracked before the surface is first shown; that first ShowIn finds no last
    // showing and draws everything.
    if (LastShown)
        Unshown.Add(rect);
}

THResult TDirectDrawSurface::BltFast(std::uint32_t x, std::uint32_t y, IDirectDrawSurface7* source,
                                     const TRect* sourceRect, std::uint32_t flags) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::BltFast))
        return *fault;
    if ((flags & ~(DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT)) || !source)
        return DDERR_INVALIDPARAMS;
    TDirectDrawSurface* from = FromInterface(source);
    if (!from)
        return DDERR_INVALIDOBJECT;
    if (Shape.Primary)
        return Clipper ? DDERR_BLTFASTCANTCLIP : DDERR_UNSUPPORTED;
    TRect fromRect;
    if (const THResult result = CheckCopy(from, sourceRect, fromRect); Failed(result))
        return result;
    constexpr auto limit = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
    // Written as x > limit - width so the check cannot overflow itself; a width of 10 allows x up
    // to 2147483637.
    if (x > limit - static_cast<std::uint32_t>(fromRect.Width()) ||
        y > limit - static_cast<std::uint32_t>(fromRect.Height()))
        return DDERR_INVALIDRECT;
    const TRect dest{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                     static_cast<std::int32_t>(x) + fromRect.Width(),
                     static_cast<std::int32_t>(y) + fromRect.Height()};
    if (!IsInside(dest, Bounds()))
        return DDERR_INVALIDRECT;
    const bool keyed = (flags & DDBLTFAST_SRCCOLORKEY) != 0;
    // A keyed copy needs the source's colour key range.
    if (keyed && !from->SourceKey)
        return DDERR_NOCOLORKEY;
    TPixelView fromView = from->Pixels.View();
    TSurfacePixels copy;
    // As in Blt, a copy within one surface reads from a separate copy so overlapping rectangles
    // stay correct.
    if (from == this) {
        if (!CopyOut(fromView, fromRect, copy))
            return DDERR_OUTOFMEMORY;
        fromView = copy.View();
    }
    // Changed comes after every check that can fail, so a refused copy leaves Unshown as it was.
    Changed(dest);
    if (keyed)
        CopyKeyedPixels(Pixels.View(), {dest.Left, dest.Top}, fromView, fromRect, *from->SourceKey);
    else
        CopyPixels(Pixels.View(), {dest.Left, dest.Top}, fromView, fromRect);
    return DD_OK;
}
