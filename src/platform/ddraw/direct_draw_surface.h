#pragma once

#include "com_ptr.h"
#include "direct_draw_clipper.h"
#include "reference_counted.h"
#include "surface_pixels.h"
#include "unshown_rows.h"

#include <cstdint>
#include <optional>

class TDirectDrawObject;
class TPresentationWindow;

// Where a surface was shown: by which primary surface, into which window's
// pixels as they were right after, and how.
struct TShowing {
    const void* Primary = nullptr;
    const TPresentationWindow* Window = nullptr;
    std::uint64_t WindowVersion = 0;
    TStretch Stretch;
    const std::uint8_t* Bits = nullptr;
    int Pitch = 0;
    bool operator==(const TShowing&) const = default;
};

// What CreateSurface has checked and settled before a surface is made.
struct TSurfaceShape {
    bool Primary = false;
    std::uint32_t Caps = 0;
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
    TDDPixelFormat Format;
};

// A surface of the service. The primary surface has no pixels of its own: it
// shows what is copied to it in the window of its clipper (or of its
// DirectDraw object's cooperative level). An off-screen surface owns its
// pixels. Every surface holds a reference to the DirectDraw object that made
// it, so that object outlives its surfaces.
class TDirectDrawSurface final
    : public TReferenceCounted<IDirectDrawSurface7, IID_IDirectDrawSurface7> {
public:
    static THResult Create(TDirectDrawObject& owner, const TSurfaceShape& shape,
                           TDirectDrawSurface** surface);
    // The surface behind surface, or nullptr when it is none of ours.
    static TDirectDrawSurface* FromInterface(IDirectDrawSurface7* surface);

    THResult Blt(const TRect* destRect, IDirectDrawSurface7* source, const TRect* sourceRect,
                 std::uint32_t flags, const TDDBltFx* effects) override;
    THResult BltFast(std::uint32_t x, std::uint32_t y, IDirectDrawSurface7* source,
                     const TRect* sourceRect, std::uint32_t flags) override;
    THResult GetDC(TDeviceContext** deviceContext) override;
    THResult ReleaseDC(TDeviceContext* deviceContext) override;
    THResult GetSurfaceDesc(TDDSurfaceDesc2* description) override;
    THResult Lock(const TRect* rect, TDDSurfaceDesc2* description, std::uint32_t flags) override;
    THResult Unlock(const TRect* rect) override;
    THResult Restore() override;
    THResult SetColorKey(std::uint32_t flags, const TDDColorKey* key) override;
    THResult SetClipper(IDirectDrawClipper* clipper) override;

    bool IsPrimary() const { return Shape.Primary; }
    // Locked, or a device context handed out.
    bool IsBusy() const { return Locked || Context; }
    // Restore without counting as a call of the operation.
    THResult RestoreMemory();

private:
    TDirectDrawSurface(TDirectDrawObject& owner, const TSurfaceShape& shape);
    ~TDirectDrawSurface() override;

    bool IsLost() const;
    TRect Bounds() const;
    void Describe(TDDSurfaceDesc2& description) const;
    // The checks every copy from source onto this surface shares.
    THResult CheckCopy(TDirectDrawSurface* source, const TRect* sourceRect,
                       TRect& resolvedSourceRect) const;
    THResult BltToWindow(const TRect* destRect, TDirectDrawSurface* source, const TRect& sourceRect,
                         const TDDBltFx* fill);
    THResult BltToPixels(const TRect* destRect, TDirectDrawSurface* source, const TRect& sourceRect,
                         const TDDBltFx* fill);
    TPresentationWindow* Window() const;
    // Shows the surface in window's target as stretch says, converting only
    // what changed since it was last shown exactly so.
    void ShowIn(TPresentationWindow& window, const TPixelMemory& target, const TStretch& stretch,
                const void* primary);
    // Every write into the surface's pixels goes through here.
    void Changed(const TRect& rect);

    TDirectDrawObject& Owner;
    TSurfaceShape Shape;
    std::uint64_t ModeGeneration;
    TSurfacePixels Pixels;
    std::optional<TKeyRange> SourceKey;
    TComPtr<IDirectDrawClipper> Clipper;
    bool Locked = false;
    TRect LockedRect;
    bool LockedToRead = false; // promised not to write
    TDeviceContext* Context = nullptr;
    bool Adopted = false; // known to Owner, which holds a reference for it
    std::optional<TShowing> LastShown;
    TUnshownRows Unshown;                 // since LastShown
    std::optional<TXrgbConverter> ToXrgb; // made when first shown: the format never changes
};

// A rectangle that is non-empty and lies inside bounds.
bool IsInside(const TRect& rect, const TRect& bounds);
