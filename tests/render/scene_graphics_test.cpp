/*
 * Tests how the scene makes, loses and remakes its graphics. Each init case makes the nth call of
 * one operation fail and checks the single report, after which frames draw nothing and still
 * succeed. The recovery tests change the fake's display mode after a full frame: a restorable
 * change must bring back the same picture silently, an unrestorable one remakes the graphics, and
 * a remake that fails is reported twice and ends them. The last suite checks the starting grey in
 * each format.
 */
#include "scene_fixture.h"

#include <algorithm>
#include <ostream>

namespace {

// Also true for a board with no cells.
bool AllClean(const TGame& game) {
    return std::none_of(game.Board.Cells.begin(), game.Board.Cells.end(),
                        [](const TBoardCell& cell) { return cell.Dirty; });
}

struct TInitFailure {
    const char* Name;
    TDirectDrawOperation Operation;
    int NthCall;
    const char* Step;
    THResult Reported; // the display answers E_FAIL for any step of its own
};

void PrintTo(const TInitFailure& failure, std::ostream* os) {
    *os << failure.Name;
}

// The display makes the primary surface and the back buffer first; then come
// the overlays, the tiles and the eyes.
const TInitFailure InitFailures[] = {
    {"DirectDrawObject", TDirectDrawOperation::DirectDrawCreateEx, 1, "CreateWindowedDisplay",
     E_FAIL},
    {"BackBuffer", TDirectDrawOperation::CreateSurface, 2, "CreateWindowedDisplay", E_FAIL},
    {"MarksSurface", TDirectDrawOperation::CreateSurface, 3, "CreateSurfaceFromBitmap",
     DDERR_OUTOFMEMORY},
    {"TilesSurface", TDirectDrawOperation::CreateSurface, 4, "CreateSurfaceFromBitmap",
     DDERR_OUTOFMEMORY},
    {"EyeSurface", TDirectDrawOperation::CreateSurface, 5, "CreateSurfaceFromBitmap",
     DDERR_OUTOFMEMORY},
    {"EyeColorKey", TDirectDrawOperation::SetColorKey, 1, "SetColorKey", DDERR_OUTOFMEMORY},
};

class TInitGraphicsFailure : public TSceneTest,
                             public ::testing::WithParamInterface<TInitFailure> {};

TEST_P(TInitGraphicsFailure, ReportsTheStepOnceAndNeverDrawsWithTheFailedDisplay) {
    // The injected code is DDERR_OUTOFMEMORY, but the display's own steps report E_FAIL, which is
    // why Reported is kept per case.
    Control().FailCall(GetParam().Operation, GetParam().NthCall, DDERR_OUTOFMEMORY);

    EXPECT_EQ(Scene.InitGraphics(&Window), GetParam().Reported);
    EXPECT_EQ(Reporter.Reports, (std::vector<TReport>{{GetParam().Reported, GetParam().Step}}));

    // A known value, so that any drawing or presenting would change pixel (200, 200).
    Window.Fill(0xFF123456);
    // With no display, a frame draws nothing and still counts as success, and no further report is
    // made.
    EXPECT_EQ(Scene.DrawFrame(), S_OK);
    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_EQ(Window.Pixel(200, 200), 0xFF123456u);
    EXPECT_EQ(Reporter.Reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Steps, TInitGraphicsFailure, ::testing::ValuesIn(InitFailures),
                         [](const auto& info) { return info.param.Name; });

TEST_F(TSceneTest, WithoutTheServicesEntryPointTheDisplayStepFails) {
    TScene scene(Game, nullptr, Reporter);
    EXPECT_EQ(scene.InitGraphics(&Window), E_FAIL);
    EXPECT_EQ(Reporter.Reports, (std::vector<TReport>{{E_FAIL, "CreateWindowedDisplay"}}));
}

TEST_F(TSceneTest, DrawsNothingWithoutGraphicsAndAfterTheirRelease) {
    EXPECT_EQ(Scene.DrawFrame(), S_OK);
    InitAndDrawAll();
    Scene.ReleaseGraphics();
    EXPECT_EQ(Scene.GetDisplay(), nullptr);
    EXPECT_EQ(Control().LiveObjectCount(), 0);
    Cell(1, 1).Dirty = true;
    EXPECT_TRUE(Scene.PresentFrame());
    // No frame was drawn, so the dirty flag is left as it was.
    EXPECT_TRUE(Cell(1, 1).Dirty);
}

TEST_F(TSceneTest, AnInitAfterAnInitStartsAfresh) {
    InitAndDrawAll();
    // A second init over live graphics must succeed again without reports.
    InitAndDrawAll();
    EXPECT_TRUE(Reporter.Reports.empty());
}

class TRecovery : public TSceneTest {
protected:
    // A board with a blinking piece, whose eyes must stay keyed after a
    // restore.
    void DrawBoard() {
        // A blinking piece brings the eye surface and its colour key into the picture.
        Cell(5, 7).Blink = 1;
        InitAndDrawAll();
        Full = CaptureAll();
        // Cleared so that the recovered picture can only come from a new present.
        Window.Fill(0);
    }
    TWindowArea Full;
};

TEST_F(TRecovery, RestoresRefillsAndRedrawsTheWholeBoardSilently) {
    DrawBoard();
    Control().ChangeDisplayMode(TDisplayFormat::Xrgb8888);

    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_TRUE(Reporter.Reports.empty());
    EXPECT_EQ(CaptureAll(), Full);
    EXPECT_TRUE(AllClean(Game));
}

TEST_F(TRecovery, RecreatesTheGraphicsWhenTheyCannotBeRestored) {
    DrawBoard();
    // The test expects this change to force the graphics to be made anew. Its 16-bit colours
    // differ from Full, so it is compared with a fresh init at that format instead.
    Control().ChangeDisplayMode(TDisplayFormat::Rgb565);

    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_TRUE(Reporter.Reports.empty());
    EXPECT_TRUE(AllClean(Game));
    const TWindowArea recovered = CaptureAll();

    Scene.ReleaseGraphics();
    Window.Fill(0);
    InitAndDrawAll();
    EXPECT_EQ(CaptureAll(), recovered) << "the same as a fresh start at 16 bits";
    EXPECT_NE(Window.Pixel(200, 200) & 0xFFFFFF, 0u);
}

TEST_F(TRecovery, AFailedRecreationIsReportedTwiceAndEndsTheGraphics) {
    // The first and the last step of a remake: the DirectDraw object and the eye colour key.
    for (const TInitFailure& failure : {InitFailures[0], InitFailures[5]}) {
        Reporter.Reports.clear();
        DrawBoard();
        Control().ChangeDisplayMode(TDisplayFormat::Rgb565);
        // Armed after the mode change, so the failure hits the remake inside PresentFrame rather
        // than DrawBoard's init.
        Control().FailCall(failure.Operation, failure.NthCall, DDERR_GENERIC);

        EXPECT_FALSE(Scene.PresentFrame());
        EXPECT_EQ(Reporter.Reports, (std::vector<TReport>{{DDERR_GENERIC, failure.Step},
                                                          {DDERR_GENERIC, "InitDirectDraw"}}))
            << failure.Name;
        EXPECT_EQ(Scene.GetDisplay(), nullptr);
        EXPECT_EQ(Control().LiveObjectCount(), 0);

        // After giving up, frames succeed silently and the report count stays at 2.
        EXPECT_TRUE(Scene.PresentFrame());
        EXPECT_EQ(Reporter.Reports.size(), 2u);
        // Reset so that failures armed in this round cannot reach the next round's DrawBoard.
        Control().Reset();
    }
}

} // namespace

namespace {

struct TGreyCase {
    const char* Name;
    TDisplayFormat Format;
    // For the 16-bit formats the expected grey differs from 0x808080 in its low bits.
    std::uint32_t Shown; // the grey as the window shows it
};

class TBackground : public TSceneTest, public ::testing::WithParamInterface<TGreyCase> {};

// The strip is not drawn before a game sets StatusDirty, so the first fill
// shows there.
TEST_P(TBackground, StartsMidGreyInEveryFormat) {
    // The mode is set before init, so the display is made in that format.
    Control().ChangeDisplayMode(GetParam().Format);
    Game.StatusDirty = false;
    InitAndDrawAll();
    EXPECT_EQ(Window.Pixel(200, 10) & 0xFFFFFF, GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Formats, TBackground,
                         ::testing::Values(TGreyCase{"Xrgb8888", TDisplayFormat::Xrgb8888,
                                                     0x808080},
                                           TGreyCase{"Rgb888", TDisplayFormat::Rgb888, 0x808080},
                                           TGreyCase{"Rgb565", TDisplayFormat::Rgb565, 0x848284},
                                           TGreyCase{"Rgb555", TDisplayFormat::Rgb555, 0x848484}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
