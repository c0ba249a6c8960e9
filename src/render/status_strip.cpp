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

void DrawLine(TDeviceContext* dc, int y, TColorRef color) {
    SelectObject(dc, CreatePen(PS_SOLID, 1, color));
    MoveToEx(dc, 0, y);
    LineTo(dc, SceneWidth, y);
}

void DrawText(TDeviceContext* dc, int x, std::string_view label, std::int32_t number) {
    const std::string text = std::string(label) + std::to_string(number);
    TextOutA(dc, x, TextTop, text);
}

void DrawStrip(TDeviceContext* dc, const TGame& game) {
    FillRect(dc, 0, 0, SceneWidth, StatusStripHeight, GetSysColorBrush(COLOR_BTNFACE));
    // A sunken edge under the menu bar.
    DrawLine(dc, 0, Rgb(128, 128, 128));
    DrawLine(dc, 1, Rgb(255, 255, 255));

    SelectObject(dc, CreateFontA(PointsToFontHeight(StripFontPoints), FW_BOLD, "Comic Sans MS"));
    SetTextColor(dc, Rgb(0, 0, 0));
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, MoveTextLeft, "Ход: ", game.MoveNumber);
    if (game.ExtraMoves > 0)
        DrawText(dc, ExtraMovesTextLeft, "Доп. ход: ", game.ExtraMoves);
    const std::string_view message = ResultMessage(game.GameResult);
    if (!message.empty())
        TextOutA(dc, ResultTextLeft, TextTop, message);
}

} // namespace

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

THResult DrawStatusStrip(IDirectDrawSurface7* backBuffer, const TGame& game) {
    if (!backBuffer)
        return E_POINTER;
    TDeviceContext* dc = nullptr;
    if (const THResult result = backBuffer->GetDC(&dc); Failed(result))
        return result;
    DrawStrip(dc, game);
    return ReleaseSurfaceDC(*backBuffer, dc);
}
