/*
 * Tests the status strip. The expected strip is painted on its own bitmap with GDI calls and
 * compared pixel by pixel with the window rows from 0 to StatusStripHeight. The parameterised
 * cases vary the move number, extra moves and result code, including codes that have no message.
 * The remaining tests cover StatusDirty handling, a frame redrawn after a refused device context,
 * the single retry of ReleaseDC, and the right margin of every result message.
 */
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "gdi/fonts.h"
#include "scene_fixture.h"
#include "status_strip.h"

namespace {

// X is the text's left edge in strip pixels. Every text is written at y 5.
struct TStripText {
    int X;
    std::string Text;
};

struct TStripCase {
    const char* Name;
    std::int32_t MoveNumber;
    std::int32_t ExtraMoves;
    std::int32_t GameResult;       // the code, numbers outside the named ones too
    std::vector<TStripText> Texts; // what must be written, at row 5
};

// Reorders a colour reference into Capture's 0xRRGGBB layout: red 0x12, green 0x34, blue 0x56 give
// 0x123456.
std::uint32_t ColorOf(TColorRef color) {
    return std::uint32_t(GetRValue(color)) << 16 | std::uint32_t(GetGValue(color)) << 8 |
           GetBValue(color);
}

// The strip as it must look, painted on a bitmap: the button-face fill, a
// grey and a white line at the top, black bold text without background.
TWindowArea ExpectedStrip(const std::vector<TStripText>& texts) {
    // The bitmap is owned by TBitmapPtr, while the device context is deleted by hand at the end.
    const TBitmapPtr bitmap(CreateBitmap(SceneWidth, StatusStripHeight, 32));
    TDeviceContext* dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap.get());
    FillRect(dc, 0, 0, SceneWidth, StatusStripHeight, CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    for (int x = 0; x < SceneWidth; ++x) {
        // The two lines are drawn after the fill so they cover it: row 0 grey, row 1 white.
        SetPixel(dc, x, 0, Rgb(128, 128, 128));
        SetPixel(dc, x, 1, Rgb(255, 255, 255));
    }
    // A negative height asks for a character height of 11. The font comes from the bundled fonts
    // the tests install first.
    SelectObject(dc, CreateFontA(-11, FW_BOLD, "Comic Sans MS"));
    SetTextColor(dc, Rgb(0, 0, 0));
    // With a transparent background, only glyph pixels change and the face shows between them.
    SetBkMode(dc, TRANSPARENT);
    for (const TStripText& text : texts)
        EXPECT_TRUE(TextOutA(dc, text.X, 5, text.Text));
    TWindowArea strip{{0, 0, SceneWidth, StatusStripHeight}, {}};
    // Read in the same row-by-row order as Capture, so operator== compares pixel for pixel.
    for (int y = 0; y < StatusStripHeight; ++y)
        for (int x = 0; x < SceneWidth; ++x)
            strip.Colors.push_back(ColorOf(GetPixel(dc, x, y)));
    DeleteDC(dc);
    return strip;
}

class TStatusStrip : public TSceneTest, public ::testing::WithParamInterface<TStripCase> {};

TEST_P(TStatusStrip, ShowsTheCountersAndTheResultMessage) {
    ASSERT_TRUE(InstallBundledFonts());
    Game.MoveNumber = GetParam().MoveNumber;
    Game.ExtraMoves = GetParam().ExtraMoves;
    // The raw code is cast, so unnamed codes such as 7, 11 and 12 reach the strip too.
    Game.GameResult = TGameResult(GetParam().GameResult);
    InitAndDrawAll();

    const TWindowArea expected = ExpectedStrip(GetParam().Texts);
    EXPECT_EQ(Capture(expected.Area), expected);
    const std::uint32_t face = ColorOf(GetSysColor(COLOR_BTNFACE));
    // Guards against a vacuous pass: a strip without text would hold only the face, white and
    // grey, giving a count of 0.
    EXPECT_GT(std::count_if(expected.Colors.begin(), expected.Colors.end(),
                            [face](std::uint32_t color) {
                                return color != face && color != 0xFFFFFF && color != 0x808080;
                            }),
              0)
        << "the texts are drawn at all";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TStatusStrip,
    ::testing::Values(
        TStripCase{"NewGame", 1, 0, 0, {{10, "Ход: 1"}}},
        TStripCase{"ExtraMoves", 17, 3, 11, {{10, "Ход: 17"}, {80, "Доп. ход: 3"}}},
        TStripCase{"HumanFinishedFirst", 9, 0, 12, {{10, "Ход: 9"}}},
        TStripCase{"Lost", 30, 0, 1, {{10, "Ход: 30"}, {190, "ВЫ ПРОИГРАЛИ!"}}},
        TStripCase{"Won", 31, 0, 2, {{10, "Ход: 31"}, {190, "ПОЗДРАВЛЯЮ! ВЫ ВЫИГРАЛИ!"}}},
        TStripCase{"Draw", 32, 0, 3, {{10, "Ход: 32"}, {190, "НИЧЬЯ!"}}},
        TStripCase{"LostGameOver",
                   40,
                   5,
                   4,
                   {{10, "Ход: 40"}, {80, "Доп. ход: 5"}, {190, "ВЫ ПРОИГРАЛИ! ИГРА ОКОНЧЕНА!"}}},
        TStripCase{"WonGameOver",
                   41,
                   2,
                   5,
                   {{10, "Ход: 41"}, {80, "Доп. ход: 2"}, {190, "ВЫ ВЫИГРАЛИ! ИГРА ОКОНЧЕНА!"}}},
        TStripCase{"Surrendered", 3, 0, 6, {{10, "Ход: 3"}, {190, "ВЫ СДАЛИСЬ! ИГРА ОКОНЧЕНА!"}}},
        TStripCase{"UnknownResult", 2, 0, 7, {{10, "Ход: 2"}}}),
    [](const auto& info) { return info.param.Name; });

TEST(ResultMessage, IsEmptyForResultsWithoutAMessage) {
    // Codes 0, 7, 11, 12 and -1 all have no message.
    for (const std::int32_t result : {0, 7, 11, 12, -1})
        EXPECT_TRUE(ResultMessage(result).empty()) << result;
}

class TStatusStripState : public TSceneTest {};

TEST_F(TStatusStripState, IsLeftAloneWhileNotDirty) {
    InitAndDrawAll();
    Scribble({0, 0, SceneWidth, StatusStripHeight});
    Game.StatusDirty = false;
    Draw();
    // The strip is still magenta, so it was not redrawn while not dirty.
    EXPECT_EQ(Window.Pixel(50, 10) & 0xFFFFFF, 0xFF00FF);
    EXPECT_FALSE(Game.StatusDirty);

    Game.StatusDirty = true;
    Draw();
    // A dirty strip is painted over the scribble, so the face colour shows.
    EXPECT_EQ(Window.Pixel(400, 20) & 0xFFFFFF, ColorOf(GetSysColor(COLOR_BTNFACE)));
    EXPECT_TRUE(Game.StatusDirty) << "the frame never clears it";
}

// A strip whose texts stay is copied from the one drawn last, a changed one
// drawn anew: each frame shows exactly the strip of its own counters.
TEST_F(TStatusStripState, EveryFrameShowsTheStripOfItsCounters) {
    ASSERT_TRUE(InstallBundledFonts());
    InitAndDrawAll();
    const TStripCase frames[] = {
        {"First", 1, 0, 0, {{10, "Ход: 1"}}},
        {"Counted", 2, 0, 0, {{10, "Ход: 2"}}},
        {"Same", 2, 0, 0, {{10, "Ход: 2"}}},
        {"Extra", 2, 3, 0, {{10, "Ход: 2"}, {80, "Доп. ход: 3"}}},
        {"Over",
         2,
         3,
         6,
         {{10, "Ход: 2"}, {80, "Доп. ход: 3"}, {190, "ВЫ СДАЛИСЬ! ИГРА ОКОНЧЕНА!"}}},
        {"NewGame", 1, 0, 0, {{10, "Ход: 1"}}},
    };
    // Each frame scribbles the strip first, so a frame that kept the old strip, or copied the
    // wrong one, shows magenta or stale text. The "Same" frame repeats its counters to exercise
    // the copy path.
    for (const TStripCase& frame : frames) {
        Game.MoveNumber = frame.MoveNumber;
        Game.ExtraMoves = frame.ExtraMoves;
        Game.GameResult = TGameResult(frame.GameResult);
        Scribble({0, 0, SceneWidth, StatusStripHeight});
        Draw();
        const TWindowArea expected = ExpectedStrip(frame.Texts);
        EXPECT_EQ(Capture(expected.Area), expected) << frame.Name;
    }
}

// A frame is shown only when drawn whole, the strip included.
TEST_F(TStatusStripState, IsDrawnAgainWhenItsDeviceContextWasRefused) {
    ASSERT_EQ(Scene.InitGraphics(&Window), S_OK);
    // Only the first GetDC is refused. Draw still succeeds, which by the test name means the strip
    // was drawn again within the same frame.
    Control().FailCall(TDirectDrawOperation::GetDC, 1, DDERR_CANTCREATEDC);
    Draw();
    EXPECT_EQ(Window.Pixel(400, 20) & 0xFFFFFF, ColorOf(GetSysColor(COLOR_BTNFACE)));
    // The cells were drawn and cleaned in that frame too.
    EXPECT_FALSE(Cell(1, 1).Dirty);
}

// A back buffer left holding a device context would refuse every later
// frame, so a refused ReleaseDC is asked once more.
TEST_F(TStatusStripState, AnswersADeviceContextRefusedOrNotGivenBack) {
    // A null surface is rejected before any call is made.
    EXPECT_EQ(DrawStatusStrip(nullptr, Game), E_POINTER);
    ASSERT_EQ(Scene.InitGraphics(&Window), S_OK);
    const TComPtr<IDirectDrawSurface7> backBuffer = Scene.GetDisplay()->GetBackBufferInterface();

    Control().FailCall(TDirectDrawOperation::GetDC, 1, DDERR_CANTCREATEDC);
    // A refused GetDC is returned unchanged.
    EXPECT_EQ(DrawStatusStrip(backBuffer.Get(), Game), DDERR_CANTCREATEDC);

    Control().FailCall(TDirectDrawOperation::ReleaseDC, 1, DDERR_GENERIC);
    // One refused ReleaseDC is retried, the retry succeeds, and the back buffer is left free.
    EXPECT_EQ(DrawStatusStrip(backBuffer.Get(), Game), DD_OK);
    EXPECT_EQ(Control().BusySurfaceCount(), 0);

    Control().FailCall(TDirectDrawOperation::ReleaseDC, 1, DDERR_GENERIC);
    // Both attempts fail, so the error is returned and one surface stays busy.
    Control().FailCall(TDirectDrawOperation::ReleaseDC, 2, DDERR_GENERIC);
    EXPECT_EQ(DrawStatusStrip(backBuffer.Get(), Game), DDERR_GENERIC);
    EXPECT_EQ(Control().BusySurfaceCount(), 1);
}

// Every message ends clear of the strip's right edge, with as wide a margin
// as the move counter keeps on the left.
TEST_F(TStatusStripState, EveryResultMessageEndsClearOfTheRightEdge) {
    ASSERT_TRUE(InstallBundledFonts());
    // The move counter's text starts at x 10, and the same margin is required on the right.
    const int leftMargin = 10;
    const std::uint32_t face = ColorOf(GetSysColor(COLOR_BTNFACE));
    for (const std::int32_t result : {1, 2, 3, 4, 5, 6}) {
        Game.GameResult = TGameResult(result);
        // Each round inits afresh, which the earlier test shows is allowed.
        InitAndDrawAll();
        // Starting at row 2 skips the grey and white lines, which span the whole width.
        const TWindowArea strip = Capture({0, 2, SceneWidth, StatusStripHeight});
        int right = -1;
        // The column is i % SceneWidth, so index SceneWidth + 37 is column 37 of the second
        // captured row. right ends as the rightmost column that is not face-coloured, or -1 if
        // there is none.
        for (std::size_t i = 0; i < strip.Colors.size(); ++i)
            if (strip.Colors[i] != face)
                right = std::max(right, static_cast<int>(i % SceneWidth));
        EXPECT_LT(right, SceneWidth - leftMargin) << ResultMessage(result);
    }
}

} // namespace
