#pragma once

#include "direct_draw_surface.h"
#include "reference_counted.h"

#include <vector>

// The DirectDraw object of the one simulated display: makes surfaces and
// clippers and restores its surfaces after a mode change.
class TDirectDrawObject final : public TReferenceCounted<IDirectDraw7, IID_IDirectDraw7> {
public:
    static TDirectDrawObject* Create();

    THResult SetCooperativeLevel(TPresentationWindow* window, std::uint32_t flags) override;
    THResult CreateSurface(TDDSurfaceDesc2* description, IDirectDrawSurface7** surface,
                           IUnknown* outer) override;
    THResult CreateClipper(std::uint32_t flags, IDirectDrawClipper** clipper,
                           IUnknown* outer) override;
    THResult RestoreAllSurfaces() override;

    TPresentationWindow* CooperativeWindow() const { return Window; }
    // Called by a surface as it is made and as it is freed.
    bool Adopt(TDirectDrawSurface* surface);
    void Forget(TDirectDrawSurface* surface);

private:
    TDirectDrawObject() = default;

    THResult CheckDescription(const TDDSurfaceDesc2& description, TSurfaceShape& shape) const;

    bool CooperativeLevelSet = false;
    TPresentationWindow* Window = nullptr;
    std::vector<TDirectDrawSurface*> Surfaces; // not owned: each holds a reference to this
};
