#include "status_strip_copy.h"

#include "gdi/drawing.h"
#include "scene_geometry.h"
#include "status_strip.h"

namespace {

constexpr TRect StripRect{0, 0, SceneWidth, StatusStripHeight};

} // namespace

// A copy that fails is made good by drawing the texts; only a strip that
// cannot be drawn fails.
THResult TStatusStripCopy::Draw(TDisplay& display, const TGame& game) {
    const TContent content{game.MoveNumber, game.ExtraMoves, game.GameResult,
                           GetSysColor(COLOR_BTNFACE)};
    if (Kept == content &&
        Succeeded(display.BlitToBackBuffer(0, 0, Copy.Get(), &StripRect,
                                           DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT)))
        return S_OK;
    Kept.reset();
    const THResult result = DrawStatusStrip(display.GetBackBufferInterface().Get(), game);
    if (Succeeded(result))
        Keep(display, content);
    return result;
}

void TStatusStripCopy::Keep(TDisplay& display, const TContent& content) {
    if (!Copy) {
        const TComPtr<IDirectDraw7> directDraw = display.GetDirectDrawInterface();
        TDDSurfaceDesc2 description;
        description.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
        description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
        description.Width = static_cast<std::uint32_t>(StripRect.Width());
        description.Height = static_cast<std::uint32_t>(StripRect.Height());
        if (!directDraw || Failed(directDraw->CreateSurface(&description, Copy.Receive(), nullptr)))
            return;
    }
    const TComPtr<IDirectDrawSurface7> backBuffer = display.GetBackBufferInterface();
    if (Succeeded(Copy->BltFast(0, 0, backBuffer.Get(), &StripRect,
                                DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT)))
        Kept = content;
}

void TStatusStripCopy::Forget() {
    Kept.reset();
    Copy.Reset();
}
