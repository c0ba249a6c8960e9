#include "display.h"

#include "named_bitmap.h"

#include <algorithm>
#include <cmath>

TDisplay::TDisplay(TDirectDrawCreateEx* directDrawCreateEx)
    : DirectDrawCreateEx(directDrawCreateEx) {}

TDisplay::~TDisplay() {
    ReleaseDevice();
}

THResult TDisplay::ReleaseDevice() {
    BackBuffer.Reset();
    FrontBuffer.Reset();
    if (DirectDraw) {
        DirectDraw->SetCooperativeLevel(Wnd, DDSCL_NORMAL);
        DirectDraw.Reset();
    }
    // Without its surfaces the display no longer follows the window.
    Windowed = false;
    return S_OK;
}

THResult TDisplay::CreateWindowedDisplay(TPresentationWindow* window, std::int32_t width,
                                         std::int32_t height) {
    ReleaseDevice();
    if (!window || width < 1 || height < 1)
        return E_INVALIDARG;
    Scale = ScaleFor(window->DevicePixelRatio());
    width *= Scale;
    height *= Scale;
    // Known from the start, so that a window rectangle asked for while the
    // window is being placed is the whole screen the window is on.
    Wnd = window;
    if (const THResult result = CreateDevice(window); Failed(result))
        return result;
    PlaceWindow(width, height);
    if (const THResult result = CreateBuffers(width, height); Failed(result))
        return result;
    if (const THResult result = ClipToWindow(); Failed(result))
        return result;
    Windowed = true;
    TrackWindowRect();
    Width = width;
    Height = height;
    return S_OK;
}

THResult TDisplay::CreateDevice(TPresentationWindow* window) {
    if (Failed(CreateDirectDraw7(DirectDrawCreateEx, DirectDraw)))
        return E_FAIL;
    if (Failed(DirectDraw->SetCooperativeLevel(window, DDSCL_NORMAL)))
        return E_FAIL;
    return S_OK;
}

// The client area gets exactly the back buffer's size, and a window whose
// frame reaches left of or above the work area is moved back into it.
void TDisplay::PlaceWindow(std::int32_t width, std::int32_t height) {
    Wnd->SetClientSize({width, height}, Scale);
    const TRect workArea = Wnd->WorkArea();
    const TRect frame = Wnd->FrameRect();
    const TPixelPoint placed{std::max(frame.Left, workArea.Left),
                             std::max(frame.Top, workArea.Top)};
    if (placed != TPixelPoint{frame.Left, frame.Top})
        Wnd->MoveFrameTo(placed);
}

THResult TDisplay::CreateBuffers(std::int32_t width, std::int32_t height) {
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS;
    description.Caps.Caps = DDSCAPS_PRIMARYSURFACE;
    if (Failed(DirectDraw->CreateSurface(&description, FrontBuffer.Receive(), nullptr)))
        return E_FAIL;
    description.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN | DDSCAPS_3DDEVICE;
    description.Width = static_cast<std::uint32_t>(width);
    description.Height = static_cast<std::uint32_t>(height);
    if (Failed(DirectDraw->CreateSurface(&description, BackBuffer.Receive(), nullptr)))
        return E_FAIL;
    return S_OK;
}

// The primary surface keeps the clipper; this reference goes when it ends.
THResult TDisplay::ClipToWindow() {
    TComPtr<IDirectDrawClipper> clipper;
    if (Failed(DirectDraw->CreateClipper(0, clipper.Receive(), nullptr)))
        return E_FAIL;
    if (Failed(clipper->SetHWnd(0, Wnd)) || Failed(FrontBuffer->SetClipper(clipper.Get())))
        return E_FAIL;
    return S_OK;
}

THResult TDisplay::TrackWindowRect() {
    if (Windowed) {
        const TPixelSize client = Wnd->ClientSize();
        const TPixelPoint topLeft = Wnd->ClientToScreen({0, 0});
        const TPixelPoint bottomRight = Wnd->ClientToScreen({client.Width, client.Height});
        WindowRect = {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
    } else {
        const TPixelSize screen = Wnd ? Wnd->ScreenSize() : TPixelSize{};
        WindowRect = {0, 0, screen.Width, screen.Height};
    }
    return S_OK;
}

// A ratio a rounding error above a whole number is that number.
int TDisplay::ScaleFor(double devicePixelRatio) {
    constexpr double tolerance = 1.0 / 64;
    if (!(devicePixelRatio > 1 + tolerance))
        return 1;
    if (devicePixelRatio > LargestPixelScale)
        return LargestPixelScale;
    return static_cast<int>(std::ceil(devicePixelRatio - tolerance));
}

bool TDisplay::FitsWindowDensity() const {
    return !Wnd || ScaleFor(Wnd->DevicePixelRatio()) == Scale;
}
