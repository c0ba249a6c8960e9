/*
 * Keeps the status strip last drawn in an offscreen surface, tagged with a TContent snapshot of
 * what it shows. Draw blits that copy while Kept matches the game; otherwise it draws the texts
 * and, on success, Keep creates the surface on first use and fills it from the back buffer. Forget
 * drops both, so the next Draw draws again.
 */
#include "status_strip_copy.h"

#include "gdi/drawing.h"
#include "scene_geometry.h"
#include "status_strip.h"

namespace {

// The strip in the back buffer's own pixels.
TRect StripRect(const TDisplay& display) {
    return {0, 0, SceneWidth * display.GetScale(), StatusStripHeight * display.GetScale()};
}

} // namespace

// A copy that fails is made good by drawing the texts; only a strip that
// cannot be drawn fails.
THResult TStatusStripCopy::Draw(TDisplay& display, const TGame& game) {
    const TRect strip = StripRect(display);
    const TContent content{game.MoveNumber, game.ExtraMoves, game.GameResult,
                           GetSysColor(COLOR_BTNFACE)};
    // An empty Kept never equals content, so the blit is tried only when a copy exists and
    // matches.
    if (Kept == content && Succeeded(display.BlitToBackBuffer(
                               0, 0, Copy.Get(), &strip, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT)))
        return S_OK;
    Kept.reset();
    const THResult result =
        DrawStatusStrip(display.GetBackBufferInterface().Get(), game, display.GetScale());
    if (Succeeded(result))
        Keep(display, content);
    return result;
}

void TStatusStripCopy::Keep(TDisplay& display, const TContent& content) {
    const TRect strip = StripRect(display);
    if (!Copy) {
        const TComPtr<IDirectDraw7> directDraw = display.GetDirectDrawInterface();
        TDDSurfaceDesc2 description;
        description.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
        description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
        description.Width = static_cast<std::uint32_t>(strip.Width());
        description.Height = static_cast<std::uint32_t>(strip.Height());
        if (!directDraw || Failed(directDraw->CreateSurface(&description, Copy.Receive(), nullptr)))
            return;
    }
    const TComPtr<IDirectDrawSurface7> backBuffer = display.GetBackBufferInterface();
    // Kept is set only after this copy succeeds, so a failed create or copy leaves Draw drawing
    // the texts each frame.
    if (Succeeded(
            Copy->BltFast(0, 0, backBuffer.Get(), &strip, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT)))
        Kept = content;
}

void TStatusStripCopy::Forget() {
    Kept.reset();
    Copy.Reset();
}
