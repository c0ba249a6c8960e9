#include "scene.h"

#include "gdi/color.h"
#include "gdi/fonts.h"

#include <bit>
#include <string>
#include <utility>

namespace {

constexpr TColorRef EyeTransparent = Rgb(255, 0, 0);
// What the back buffer is cleared to when its format has no colour fields:
// mid-grey at 24 and 32 bits.
constexpr std::uint32_t RawGrey = 0x808080;

// The background grey in each colour field of format, as drawing would write
// it; worked out from the format alone, so that no failed call can change the
// picture it shows through.
std::uint32_t GreyPixel(const TDDPixelFormat& format) {
    std::uint32_t pixel = 0;
    for (const std::uint32_t mask : {format.RedMask, format.GreenMask, format.BlueMask}) {
        if (mask == 0)
            return RawGrey;
        const int bits = std::popcount(mask);
        const std::uint32_t field = bits >= 8 ? std::uint32_t{BackgroundGrey} << (bits - 8)
                                              : std::uint32_t{BackgroundGrey} >> (8 - bits);
        pixel |= field << std::countr_zero(mask);
    }
    return pixel;
}

} // namespace

TScene::TScene(TGame& game, TDirectDrawCreateEx* directDrawCreateEx, TErrorReporter& reporter)
    : Game(game), DirectDrawCreateEx(directDrawCreateEx), Reporter(reporter) {}

TScene::~TScene() {
    ReleaseGraphics();
}

THResult TScene::InitGraphics(TPresentationWindow* window) {
    ReleaseGraphics();
    Window = window;
    // Text falls back to another font when the bundled one cannot be had.
    InstallBundledFonts();
    Display = std::make_unique<TDisplay>(DirectDrawCreateEx);
    THResult result = Display->CreateWindowedDisplay(window, SceneWidth, SceneHeight);
    if (Failed(result)) {
        Reporter.ReportError(result, "CreateWindowedDisplay");
        return result;
    }
    result = CreateSurfaces();
    if (Failed(result))
        return result;
    PreparePoseSheets();
    RedrawAll();
    GraphicsReady = true;
    return S_OK;
}

THResult TScene::CreateSurfaces() {
    THResult result = Display->CreateSurfaceFromBitmap(MarksSurface, MarksBitmap, MarksSize.Width,
                                                       MarksSize.Height, DDSCAPS_VIDEOMEMORY);
    if (Succeeded(result))
        result = Display->CreateSurfaceFromBitmap(TilesSurface, TilesBitmap, TilesSize.Width,
                                                  TilesSize.Height, DDSCAPS_VIDEOMEMORY);
    if (Failed(result)) {
        Reporter.ReportError(result, "CreateSurfaceFromBitmap");
        return result;
    }
    result = LoadPoseSheets();
    if (Failed(result)) {
        Reporter.ReportError(result, "LoadImageA");
        return result;
    }
    result = Display->CreateSurfaceFromBitmap(EyeSurface, EyeBitmap, EyeSheetSize.Width,
                                              EyeSheetSize.Height, DDSCAPS_VIDEOMEMORY);
    if (Failed(result)) {
        Reporter.ReportError(result, "CreateSurfaceFromBitmap");
        return result;
    }
    result = EyeSurface->SetColorKey(EyeTransparent);
    if (Failed(result))
        Reporter.ReportError(result, "SetColorKey");
    return result;
}

// The sheets are part of the program, so a missing one is a broken build or
// exhausted memory: without it the pieces would silently vanish.
THResult TScene::LoadPoseSheets() {
    for (int pose = 0; pose < PoseCount; ++pose) {
        const std::string name = PoseSheetPrefix + std::to_string(pose);
        TAlphaSheet& sheet = PoseSheets[std::size_t(pose)];
        sheet = TAlphaSheet(Display->LoadScaledBitmap(name));
        if (!sheet)
            return E_FAIL;
    }
    return S_OK;
}

// The surfaces share the back buffer's pixel format; a sheet prepared for
// another one is still drawn right, only slower.
void TScene::PreparePoseSheets() {
    for (TAlphaSheet& sheet : PoseSheets)
        sheet.PrepareFor(MarksSurface->GetDesc().PixelFormat);
}

// The raw value 0x808080 is grey only at 24 and 32 bits. The overlays'
// surface has the back buffer's format, described when it was made.
THResult TScene::ClearBackground() {
    return Display->ClearBackBuffer(GreyPixel(MarksSurface->GetDesc().PixelFormat));
}

// The next frame fills the back buffer with grey and draws every cell: a
// fill that fails is done again with the frame, like any of its steps.
void TScene::RedrawAll() {
    BackgroundPending = true;
    for (TBoardCell& cell : Game.Board.Cells)
        cell.Dirty = true;
}

void TScene::ReleaseGraphics() {
    GraphicsReady = false;
    StatusStrip.Forget();
    MarksSurface.reset();
    TilesSurface.reset();
    for (TAlphaSheet& sheet : PoseSheets)
        sheet = TAlphaSheet();
    EyeSurface.reset();
    Display.reset();
}

// The back buffer's memory came back undefined, so the whole picture is
// drawn anew.
THResult TScene::RestoreGraphics() {
    if (!Display || !MarksSurface || !TilesSurface || !EyeSurface)
        return E_POINTER;
    // Surfaces of another scale cannot serve the window's new screen.
    if (!Display->FitsWindowDensity())
        return DDERR_WRONGMODE;
    const TComPtr<IDirectDraw7> directDraw = Display->GetDirectDrawInterface();
    THResult result = directDraw ? directDraw->RestoreAllSurfaces() : E_POINTER;
    if (Succeeded(result))
        result = MarksSurface->LoadBitmapFromName(MarksBitmap, MarksSize.Width, MarksSize.Height);
    if (Succeeded(result))
        result = TilesSurface->LoadBitmapFromName(TilesBitmap, TilesSize.Width, TilesSize.Height);
    if (Succeeded(result))
        result = EyeSurface->LoadBitmapFromName(EyeBitmap, EyeSheetSize.Width, EyeSheetSize.Height);
    StatusStrip.Forget();
    if (Succeeded(result)) {
        PreparePoseSheets();
        RedrawAll();
    }
    return result;
}

// Whatever keeps a frame from being drawn or shown, lost surfaces or a
// surface that stays locked or holds a device context, is met the same way: a
// window that silently stops changing would be worse than a restore or new
// graphics.
bool TScene::PresentFrame() {
    const bool madeAnewUnshown = std::exchange(MadeAnewUnshown, false);
    if (Succeeded(DrawFrame()) || (Succeeded(RestoreGraphics()) && Succeeded(DrawFrame())))
        return true;
    ReleaseGraphics();
    THResult result = InitGraphics(Window);
    if (Succeeded(result)) {
        // New graphics may miss their first frame by mischance; made anew
        // twice running without showing one, they never will.
        result = DrawFrame();
        if (Succeeded(result))
            return true;
        if (!madeAnewUnshown) {
            MadeAnewUnshown = true;
            return true;
        }
        Reporter.ReportError(result, "DrawFrame");
    }
    // Nothing may be drawn with the failed display while the box is open and
    // its message loop delivers timer ticks.
    ReleaseGraphics();
    Reporter.ReportError(result, "InitDirectDraw");
    return false;
}
