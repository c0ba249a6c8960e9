/*
 * Implements the DirectDraw object of the simulated display. SetCooperativeLevel must succeed
 * before CreateSurface, which checks the caller's description in CheckDescription and then builds
 * the surface from the settled TSurfaceShape. Each surface registers itself through Adopt and
 * leaves through Forget. The Surfaces list therefore always matches the references the surfaces
 * hold on this object. RestoreAllSurfaces walks that same list.
 */
#include "direct_draw_object.h"

#include "pixel_format.h"

#include <algorithm>
#include <new>

namespace {

// Any description flag outside these four makes CheckDescription reject the description.
constexpr std::uint32_t KnownDescriptionFlags =
    DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH | DDSD_PIXELFORMAT;
constexpr std::uint32_t KnownCaps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_PRIMARYSURFACE |
                                    DDSCAPS_SYSTEMMEMORY | DDSCAPS_3DDEVICE | DDSCAPS_VIDEOMEMORY;
constexpr std::uint32_t MaxSide = 16384;
// Off-screen surfaces are capped at 256 MiB, counted at 4 bytes a pixel whatever the format. For
// example, 8192 x 8192 x 4 is exactly 256 MiB and passes, while 16384 x 16384 passes the side
// check but fails this one.
constexpr std::uint64_t MaxSurfaceBytes = std::uint64_t{256} << 20;

// Caps2 to Caps4 must be zero, and the two memory kinds exclude each other.
THResult CheckCaps(const TDDSCaps2& caps) {
    if ((caps.Caps & ~KnownCaps) || caps.Caps2 || caps.Caps3 || caps.Caps4)
        return DDERR_INVALIDCAPS;
    if ((caps.Caps & DDSCAPS_SYSTEMMEMORY) && (caps.Caps & DDSCAPS_VIDEOMEMORY))
        return DDERR_INVALIDCAPS;
    // A primary surface cannot also be an off-screen or 3D-device surface.
    if ((caps.Caps & DDSCAPS_PRIMARYSURFACE) &&
        (caps.Caps & (DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE)))
        return DDERR_INVALIDCAPS;
    return DD_OK;
}

// The display's own format is written to format first, so a description without DDSD_PIXELFORMAT
// simply gets it.
THResult CheckPixelFormat(const TDDSurfaceDesc2& description, TDDPixelFormat& format) {
    format = DisplayPixelFormat(TDisplayState::Instance().Format);
    if (!(description.Flags & DDSD_PIXELFORMAT))
        return DD_OK;
    const TDDPixelFormat& asked = description.PixelFormat;
    if (asked.Size != sizeof(TDDPixelFormat))
        return DDERR_INVALIDPARAMS;
    // Flags must be exactly DDPF_FOURCC; a FOURCC flag combined with any other flag falls through
    // to the comparison below and fails.
    if (asked.Flags == DDPF_FOURCC) {
        format = FourCCPixelFormat(asked.FourCC);
        return DD_OK;
    }
    // Every field is compared, the masks and the unused FourCC included, so an RGB request matches
    // only the current display format exactly.
    return asked == format ? DD_OK : DDERR_INVALIDPIXELFORMAT;
}

// Width and height are both required and must be non-zero for off-screen surfaces.
THResult CheckSize(const TDDSurfaceDesc2& description) {
    const std::uint32_t sized = DDSD_WIDTH | DDSD_HEIGHT;
    if ((description.Flags & sized) != sized || description.Width == 0 || description.Height == 0)
        return DDERR_INVALIDPARAMS;
    if (description.Width > MaxSide || description.Height > MaxSide ||
        std::uint64_t{description.Width} * description.Height * 4 > MaxSurfaceBytes)
        return DDERR_TOOBIGSIZE;
    return DD_OK;
}

} // namespace

TDirectDrawObject* TDirectDrawObject::Create() {
    return new (std::nothrow) TDirectDrawObject();
}

// Only DDSCL_NORMAL is accepted; window may be null, and a later call replaces it.
THResult TDirectDrawObject::SetCooperativeLevel(TPresentationWindow* window, std::uint32_t flags) {
    if (const auto fault = InjectedFault(TDirectDrawOperation::SetCooperativeLevel))
        return *fault;
    if (flags != DDSCL_NORMAL)
        return DDERR_INVALIDPARAMS;
    CooperativeLevelSet = true;
    Window = window;
    return DD_OK;
}

THResult TDirectDrawObject::CheckDescription(const TDDSurfaceDesc2& description,
                                             TSurfaceShape& shape) const {
    if (description.Size != sizeof(TDDSurfaceDesc2) || (description.Flags & ~KnownDescriptionFlags))
        return DDERR_INVALIDPARAMS;
    // Without DDSD_CAPS the caps count as zero, which makes a plain non-primary surface.
    const TDDSCaps2 caps = (description.Flags & DDSD_CAPS) ? description.Caps : TDDSCaps2{};
    if (const THResult result = CheckCaps(caps); Failed(result))
        return result;
    shape.Caps = caps.Caps;
    shape.Primary = (caps.Caps & DDSCAPS_PRIMARYSURFACE) != 0;
    // A primary takes its size and format from the display, so the caller may not give them. Only
    // one primary may exist among this object's surfaces.
    if (shape.Primary) {
        if (description.Flags & (DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT))
            return DDERR_INVALIDPARAMS;
        const bool exists = std::ranges::any_of(
            Surfaces, [](const TDirectDrawSurface* surface) { return surface->IsPrimary(); });
        if (exists)
            return DDERR_PRIMARYSURFACEALREADYEXISTS;
        shape.Format = DisplayPixelFormat(TDisplayState::Instance().Format);
        return DD_OK;
    }
    if (const THResult result = CheckSize(description); Failed(result))
        return result;
    shape.Width = description.Width;
    shape.Height = description.Height;
    return CheckPixelFormat(description, shape.Format);
}

THResult TDirectDrawObject::CreateSurface(TDDSurfaceDesc2* description,
                                          IDirectDrawSurface7** surface, IUnknown* outer) {
    // The output is nulled before anything else, so every failure leaves the caller holding
    // nullptr.
    if (surface)
        *surface = nullptr;
    if (const auto fault = InjectedFault(TDirectDrawOperation::CreateSurface))
        return *fault;
    if (!description || !surface || outer)
        return DDERR_INVALIDPARAMS;
    // A surface can only be made after SetCooperativeLevel has succeeded.
    if (!CooperativeLevelSet)
        return DDERR_NOCOOPERATIVELEVELSET;
    TSurfaceShape shape;
    if (const THResult result = CheckDescription(*description, shape); Failed(result))
        return result;
    TDirectDrawSurface* created = nullptr;
    // Create reports its own failure and leaves created null in that case, so the output is set
    // either way.
    const THResult result = TDirectDrawSurface::Create(*this, shape, &created);
    *surface = created;
    return result;
}

THResult TDirectDrawObject::CreateClipper(std::uint32_t flags, IDirectDrawClipper** clipper,
                                          IUnknown* outer) {
    if (clipper)
        *clipper = nullptr;
    if (const auto fault = InjectedFault(TDirectDrawOperation::CreateClipper))
        return *fault;
    // Flags must be zero, and aggregation through outer is refused.
    if (!clipper || flags != 0 || outer)
        return DDERR_INVALIDPARAMS;
    *clipper = TDirectDrawClipper::Create();
    return *clipper ? DD_OK : DDERR_OUTOFMEMORY;
}

THResult TDirectDrawObject::RestoreAllSurfaces() {
    if (const auto fault = InjectedFault(TDirectDrawOperation::RestoreAllSurfaces))
        return *fault;
    // Every surface is tried even after one fails; the first failure is the one returned.
    THResult first = DD_OK;
    for (TDirectDrawSurface* surface : Surfaces)
        if (const THResult result = surface->RestoreMemory(); Failed(result) && first == DD_OK)
            first = result;
    return first;
}

bool TDirectDrawObject::Adopt(TDirectDrawSurface* surface) {
    // push_back can throw bad_alloc, which is turned into false so Create can fail cleanly.
    try {
        Surfaces.push_back(surface);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The reference is taken only after the surface is in the list, so list membership and the
    // reference count move together.
    AddRef();
    return true;
}

void TDirectDrawObject::Forget(TDirectDrawSurface* surface) {
    // Erasing before Release matters: Release may drop this object's last reference.
    std::erase(Surfaces, surface);
    Release();
}
