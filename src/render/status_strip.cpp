/*
 * Draws the status strip into the back buffer through a GDI device context. The context is taken
 * from the surface and released afterwards. DrawStrip fills the strip, draws a two-line edge, and
 * writes the move counter, the extra-move counter when positive, and the game's result message
 * when there is one. TStripPainter multiplies every scene coordinate by the scale.
 */
#include "status_strip.h"

#include "gdi/color.h"
#include "gdi/drawing.h"
#include "gdi/fonts.h"
#include "sprite_sheets.h"
#include "surface_release.h"

#include <string>

namespace {

constexpr int StripFontPoints = 8;
constexpr int TextTop = 5;
constexpr int MoveTextLeft = 10;
constexpr int ExtraMovesTextLeft = 80;
constexpr int ResultTextLeft = 190;

// The strip is laid out in the scene's pixels and drawn with scale pixels to
// each: a line of the scene's pixel is scale lines thick, and the text is
// scale times as large, drawn at that size rather than enlarged.
struct TStripPainter {
    TDeviceContext* Dc;
    int Scale;

    void Line(int y, TColorRef color) const {
        SelectObject(Dc, CreatePen(PS_SOLID, 1, color));
        // A scene line at y covers surface rows y times Scale up to just before (y + 1) times
        // Scale; at Scale 2, y = 1 draws rows 2 and 3.
        for (int row = y * Scale; row < (y + 1) * Scale; ++row) {
            MoveToEx(Dc, 0, row);
            LineTo(Dc, SceneWidth * Scale, row);
        }
    }

    void Text(int x, std::string_view text) const {
        TextOutA(Dc, x * Scale, TextTop * Scale, text);
    }

    void Counter(int x, std::string_view label, std::int32_t number) const {
        Text(x, std::string(label) + std::to_string(number));
    }
};

void DrawStrip(const TStripPainter& strip, const TGame& game) {
    TDeviceContext* dc = strip.Dc;
    // The whole strip, scaled, is filled first so that earlier text does not show through.
    FillRect(dc, 0, 0, SceneWidth * strip.Scale, StatusStripHeight * strip.Scale,
             GetSysColorBrush(COLOR_BTNFACE));
    // A sunken edge under the menu bar.
    strip.Line(0, Rgb(128, 128, 128));
    // Grey above white gives the sunken look.
    strip.Line(1, Rgb(255, 255, 255));

    // The font height is multiplied by the scale, so the text is rendered large rather than
    // stretched.
    SelectObject(dc, CreateFontA(PointsToFontHeight(StripFontPoints) * strip.Scale, FW_BOLD,
                                 "Comic Sans MS"));
    SetTextColor(dc, Rgb(0, 0, 0));
    // A transparent background keeps the button-face fill behind the letters.
    SetBkMode(dc, TRANSPARENT);
    strip.Counter(MoveTextLeft, "Ход: ", game.MoveNumber);
    if (game.ExtraMoves > 0)
        strip.Counter(ExtraMovesTextLeft, "Доп. ход: ", game.ExtraMoves);
    const std::string_view message = ResultMessage(game.GameResult);
    if (!message.empty())
        strip.Text(ResultTextLeft, message);
}

} // namespace

// An unknown result gives an empty view, which DrawStrip skips.
std::string_view ResultMessage(std::int32_t gameResult) {
    switch (gameResult) {
    case ResultLost:
        return "ВЫ ПРОИГРАЛИ!";
    case ResultWon:
        return "ПОЗДРАВЛЯЮ! ВЫ ВЫИГРАЛИ!";
    case ResultDraw:
        return "НИЧЬЯ!";
    case ResultLostGameOver:
        return "ВЫ ПРОИГРАЛИ! ИГРА ОКОНЧЕНА!";
    case ResultWonGameOver:
        return "ВЫ ВЫИГРАЛИ! ИГРА ОКОНЧЕНА!";
    case ResultSurrendered:
        return "ВЫ СДАЛИСЬ! ИГРА ОКОНЧЕНА!";
    default:
        return {};
    }
}

THResult DrawStatusStrip(IDirectDrawSurface7* backBuffer, const TGame& game, int scale) {
    if (!backBuffer)
        return E_POINTER;
    TDeviceContext* dc = nullptr;
    // On failure there is no context, so nothing is released.
    if (const THResult result = backBuffer->GetDC(&dc); Failed(result))
        return result;
    DrawStrip({dc, scale}, game);
    // The release's result is returned, since the back buffer cannot be used again while it holds
    // the context.
    return ReleaseSurfaceDC(*backBuffer, dc);
}
