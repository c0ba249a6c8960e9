/*
 * Implements the service's surfaces: creation and teardown, locking, device contexts, colour keys,
 * clippers and recovery after a display mode change. A surface records the display's
 * ModeGeneration when made and counts as lost once the display's generation differs. Lock and
 * GetDC each make the surface busy until Unlock or ReleaseDC, and the two exclude each other.
 * Writes through either path end in Changed, so later showing knows which pixels moved.
 * LiveSurfaces in the display state lets FromInterface recognise only surfaces of this service
 * that are still alive.
 */
#include "direct_draw_surface.h"

#include "direct_draw_object.h"

#include <new>

namespace {

// Any other lock flag is refused; DDLOCK_WAIT is accepted, but a busy surface still fails at once.
constexpr std::uint32_t KnownLockFlags = DDLOCK_WAIT | DDLOCK_READONLY | DDLOCK_WRITEONLY;

} // namespace

// Right and Bottom may reach the bounds' edges, so with bounds {0,0,64,32} the rect {10,10,64,32}
// is inside, while {10,10,10,20} is empty and rejected.
bool IsInside(const TRect& rect, const TRect& bounds) {
    return rect.Left < rect.Right && rect.Top < rect.Bottom && rect.Left >= bounds.Left &&
           rect.Top >= bounds.Top && rect.Right <= bounds.Right && rect.Bottom <= bounds.Bottom;
}

TDirectDrawSurface::TDirectDrawSurface(TDirectDrawObject& owner, const TSurfaceShape& shape)
    : Owner(owner), Shape(shape), ModeGeneration(TDisplayState::Instance().ModeGeneration) {}

THResult TDirectDrawSurface::Create(TDirectDrawObject& owner, const TSurfaceShape& shape,
                                    TDirectDrawSurface** surface) {
    *surface = nullptr;
    auto* created = new (std::nothrow) TDirectDrawSurface(owner, shape);
    if (!created)
        return DDERR_OUTOFMEMORY;
    // A primary has no pixels of its own, so allocation is skipped for it.
    bool ready = shape.Primary || created->Pixels.Allocate(static_cast<int>(shape.Width),
                                                           static_cast<int>(shape.Height),
                                                           BytesPerPixel(shape.Format));
    try {
        ready = ready && TDisplayState::Instance()
                             .LiveSurfaces.insert(static_cast<IDirectDrawSurface7*>(created))
                             .second;
    } catch (const std::bad_alloc&) {
        ready = false;
    }
    // Adopted records success so the destructor calls Forget only for a surface the owner actually
    // holds.
    ready = ready && (created->Adopted = owner.Adopt(created));
    if (!ready) {
        // Release undoes the partial creation, and the destructor removes only whatever
        // registration succeeded.
        created->Release();
        return DDERR_OUTOFMEMORY;
    }
    *surface = created;
    return DD_OK;
}

TDirectDrawSurface::~TDirectDrawSurface() {
    // Erasing first makes FromInterface stop recognising this surface before its parts are freed.
    TDisplayState::Instance().LiveSurfaces.erase(static_cast<IDirectDrawSurface7*>(this));
    delete Context;
    Clipper.Reset();
    // Forget comes last because it drops the reference that keeps Owner alive.
    if (Adopted)
        Owner.Forget(this);
}

TDirectDrawSurface* TDirectDrawSurface::FromInterface(IDirectDrawSurface7* surface) {
    // The pointer is checked against the live set before the cast, so foreign or freed interfaces
    // give nullptr.
    return TDisplayState::Instance().LiveSurfaces.contains(surface)
               ? static_cast<TDirectDrawSurface*>(surface)
               : nullptr;
}

bool TDirectDrawSurface::IsLost() const {
    return ModeGeneration != TDisplayState::Instance().ModeGeneration;
}

TRect TDirectDrawSurface::Bounds() const {
    // A primary's bounds follow the current screen size, which can change after it is made.
    if (Shape.Primary) {
        const TPixelSize screen = TDisplayState::Instance().ScreenSize;
        return {0, 0, screen.Width, screen.Height};
    }
    return Pixels.Bounds();
}

void TDirectDrawSurface::Describe(TDDSurfaceDesc2& description) const {
    // The whole record is reset, Size included, before being refilled.
    description = TDDSurfaceDesc2{};
    description.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
    const TRect bounds = Bounds();
    description.Width = static_cast<std::uint32_t>(bounds.Width());
    description.Height = static_cast<std::uint32_t>(bounds.Height());
    description.PixelFormat =
        Shape.Primary ? DisplayPixelFormat(TDisplayState::Instance().Format) : Shape.Format;
    description.Caps.Caps = Shape.Caps;
    // A surface not asked for in system memory is reported as video memory.
    if (!(Shape.Caps & DDSCAPS_SYSTEMMEMORY))
        description.Caps.Caps |= DDSCAPS_VIDEOMEMORY;
    // Only off-screen surfaces have pixel rows, so only they report a pitch.
    if (!Shape.Primary) {
        description.Flags |= DDSD_PITCH;
        description.Pitch = static_cast<std::int32_t>(Pixels.Pitch());
    }
    if (SourceKey) {
        description.Flags |= DDSD_CKSRCBLT;
        description.SrcColorKey = {SourceKey->Low, SourceKey->High};
    }
}

THResult TDirectDrawSurface::GetSurfaceDesc(TDDSurfaceDesc2* description) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::GetSurfaceDesc))
        return *fault;
    if (!description || description->Size != sizeof(TDDSurfaceDesc2))
        return DDERR_INVALIDPARAMS;
    Describe(*description);
    return DD_OK;
}

THResult TDirectDrawSurface::Lock(const TRect* rect, TDDSurfaceDesc2* description,
                                  std::uint32_t flags) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::Lock))
        return *fault;
    if (!description || description->Size != sizeof(TDDSurfaceDesc2) || (flags & ~KnownLockFlags))
        return DDERR_INVALIDPARAMS;
    if (Shape.Primary)
        return DDERR_UNSUPPORTED;
    // A null rect locks the whole surface. The bounds check comes before the lost and busy checks,
    // so a bad rect wins over those errors.
    const TRect locked = rect ? *rect : Bounds();
    if (!IsInside(locked, Bounds()))
        return DDERR_INVALIDRECT;
    if (IsLost())
        return DDERR_SURFACELOST;
    if (IsBusy())
        return DDERR_SURFACEBUSY;
    Locked = true;
    LockedRect = locked;
    LockedToRead = (flags & DDLOCK_READONLY) != 0;
    Describe(*description);
    description->Flags |= DDSD_LPSURFACE;
    // The pointer is at the locked rect's top-left, while the reported pitch is the whole
    // surface's row stride.
    description->Surface = Pixels.View().At(locked.Left, locked.Top);
    return DD_OK;
}

THResult TDirectDrawSurface::Unlock(const TRect* rect) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::Unlock))
        return *fault;
    // Unlock is allowed on a lost surface; it only needs a lock in place.
    if (!Locked)
        return DDERR_NOTLOCKED;
    // A given rect must equal the locked one exactly; a null rect unlocks whatever is locked.
    if (rect && *rect != LockedRect)
        return DDERR_INVALIDRECT;
    Locked = false;
    // A read-only lock promised no writes, so nothing is marked changed.
    if (!LockedToRead)
        Changed(LockedRect);
    return DD_OK;
}

THResult TDirectDrawSurface::GetDC(TDeviceContext** deviceContext) {
    if (deviceContext)
        *deviceContext = nullptr;
    if (const auto fault = InjectedFault(TDirectDrawOperation::GetDC))
        return *fault;
    if (!deviceContext)
        return DDERR_INVALIDPARAMS;
    if (Shape.Primary)
        return DDERR_UNSUPPORTED;
    // A FOURCC surface has no layout a device context can draw into.
    if (IsFourCC(Shape.Format))
        return DDERR_CANTCREATEDC;
    if (IsLost())
        return DDERR_SURFACELOST;
    // Only one context may be out at a time, and never while the surface is locked.
    if (Context)
        return DDERR_DCALREADYCREATED;
    if (Locked)
        return DDERR_SURFACEBUSY;
    Context = new (std::nothrow) TDeviceContext();
    if (!Context)
        return DDERR_OUTOFMEMORY;
    const TPixelView view = Pixels.View();
    Context->Target = {view.Bits, Pixels.Width(), Pixels.Height(), static_cast<int>(view.Pitch),
                       DeviceContextFormat(Shape.Format)};
    *deviceContext = Context;
    return DD_OK;
}

THResult TDirectDrawSurface::ReleaseDC(TDeviceContext* deviceContext) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::ReleaseDC))
        return *fault;
    if (!deviceContext)
        return DDERR_INVALIDPARAMS;
    if (!Context)
        return DDERR_NODC;
    // Only the context this surface handed out may be returned.
    if (deviceContext != Context)
        return DDERR_INVALIDPARAMS;
    delete Context;
    Context = nullptr;
    // Drawing through a context may have touched any pixel.
    Changed(Bounds());
    return DD_OK;
}

THResult TDirectDrawSurface::Restore() {
    if (const auto fault = InjectedFault(TDirectDrawOperation::Restore))
        return *fault;
    // The injected fault applies only here; RestoreAllSurfaces calls RestoreMemory so it does not
    // count as calls of Restore.
    return RestoreMemory();
}

THResult TDirectDrawSurface::RestoreMemory() {
    const TDisplayState& display = TDisplayState::Instance();
    // A surface that is not lost needs nothing and succeeds even while busy.
    if (!IsLost())
        return DD_OK;
    if (IsBusy())
        return DDERR_SURFACEBUSY;
    if (!Shape.Primary) {
        // A FOURCC surface can always be restored; an RGB or palettized one only when its format
        // equals the display's new format.
        if (!IsFourCC(Shape.Format) && Shape.Format != DisplayPixelFormat(display.Format))
            return DDERR_WRONGMODE;
        // Restored pixels hold garbage, and LastShown is dropped so the next show converts
        // everything rather than only changed rows.
        Pixels.FillWithGarbage();
        LastShown.reset();
    }
    ModeGeneration = display.ModeGeneration;
    return DD_OK;
}

THResult TDirectDrawSurface::SetColorKey(std::uint32_t flags, const TDDColorKey* key) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::SetColorKey))
        return *fault;
    // DDCKEY_SRCBLT is required, and DDCKEY_COLORSPACE is the only other flag allowed.
    if (!(flags & DDCKEY_SRCBLT) || (flags & ~(DDCKEY_SRCBLT | DDCKEY_COLORSPACE)))
        return DDERR_INVALIDPARAMS;
    // A null key clears the colour key.
    if (!key) {
        SourceKey.reset();
        return DD_OK;
    }
    // Without DDCKEY_COLORSPACE the key is a single value: low 5 and high 9 give 5..9 with the
    // flag but 5..5 without it.
    const std::uint32_t high =
        (flags & DDCKEY_COLORSPACE) ? key->ColorSpaceHighValue : key->ColorSpaceLowValue;
    if (high < key->ColorSpaceLowValue)
        return DDERR_INVALIDPARAMS;
    SourceKey = TKeyRange{key->ColorSpaceLowValue, high, ColorBits(Shape.Format)};
    return DD_OK;
}

THResult TDirectDrawSurface::SetClipper(IDirectDrawClipper* clipper) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::SetClipper))
        return *fault;
    // Only the primary copies to a window, so only it takes a clipper.
    if (!Shape.Primary)
        return DDERR_UNSUPPORTED;
    // A non-null clipper must be one of this service's clippers; null removes the current one.
    if (clipper && !TDirectDrawClipper::FromInterface(clipper))
        return DDERR_INVALIDOBJECT;
    Clipper = TComPtr<IDirectDrawClipper>(clipper);
    return DD_OK;
}

TPresentationWindow* TDirectDrawSurface::Window() const {
    const TDirectDrawClipper* clipper = TDirectDrawClipper::FromInterface(Clipper.Get());
    // The clipper's window wins, but a clipper without a window falls back to the
    // cooperative-level window, which may itself be null.
    if (clipper && clipper->Window())
        return clipper->Window();
    return Owner.CooperativeWindow();
}
