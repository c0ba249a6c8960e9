/*
 * Gives tests one control object over the shared display state, returned by an exported C
 * function. It can switch the display mode, make chosen calls fail, create FourCC surfaces, and
 * count live objects, busy surfaces and calls. Every method reads or writes the single
 * TDisplayState instance, so the tests and the emulated objects see the same state.
 */
#include "direct_draw_surface.h"
#include "direct_draw_test_control.h"
#include "display_state.h"
#include "pixel_format.h"

#include <algorithm>

namespace {

class TTestControl final : public IDirectDrawTestControl {
public:
    void ChangeDisplayMode(TDisplayFormat format) override { State().ChangeMode(format); }
    TDisplayFormat DisplayFormat() const override { return State().Format; }
    void FailCall(TDirectDrawOperation operation, int nthCall, THResult code) override {
        State().AddFault(operation, nthCall, code);
    }
    // Builds a plain off-screen surface description with only caps, size and a FourCC pixel
    // format, and returns whatever the given object's CreateSurface returns. A null object gives
    // DDERR_INVALIDPARAMS instead.
    THResult CreateFourCCSurface(IDirectDraw7* directDraw, std::uint32_t fourCC,
                                 std::uint32_t width, std::uint32_t height,
                                 IDirectDrawSurface7** surface) override {
        if (!directDraw)
            return DDERR_INVALIDPARAMS;
        TDDSurfaceDesc2 description;
        description.Flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
        description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
        description.Width = width;
        description.Height = height;
        description.PixelFormat = FourCCPixelFormat(fourCC);
        return directDraw->CreateSurface(&description, surface, nullptr);
    }
    int LiveObjectCount() const override { return State().LiveObjectCount; }
    int BusySurfaceCount() const override {
        return static_cast<int>(
            std::ranges::count_if(State().LiveSurfaces, [](const void* surface) {
                // Each stored pointer is read first as an IDirectDrawSurface7 and only then cast
                // down, so the count holds only for entries stored as that interface.
                return static_cast<const TDirectDrawSurface*>(
                           static_cast<const IDirectDrawSurface7*>(surface))
                    ->IsBusy();
            }));
    }
    int CallCount(TDirectDrawOperation operation) const override {
        return State().CallCount(operation);
    }
    void Reset() override {
        State().ClearFaults();
        // ChangeMode is called only when the mode differs from Xrgb8888.
        if (State().Format != TDisplayFormat::Xrgb8888)
            State().ChangeMode(TDisplayFormat::Xrgb8888);
    }

private:
    static TDisplayState& State() { return TDisplayState::Instance(); }
};

} // namespace

extern "C" IDirectDrawTestControl* DirectDrawTestControl() {
    // A function-local static: made on the first call and shared by every later caller.
    static TTestControl control;
    return &control;
}
