#include "play_controller.h"
#include "scene_fixture.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int Fine = 2;

// The same game drawn twice: by the fixture's scene in a window of ratio 1,
// and by a second scene in a window of ratio 2.
class TSceneAtScale : public TSceneTest {
protected:
    void ReleaseObjects() override {
        FineScene.ReleaseGraphics();
        TSceneTest::ReleaseObjects();
    }

    // A board with a bit of everything: a path, open eyes, a piece shifted
    // halfway to its neighbour and one in the air.
    void ArrangeBoard() {
        Cell(4, 5).PathMark = 1;
        Cell(5, 5).PathMark = 2;
        Cell(5, 7).Blink = BlinkOpen;
        Cell(8, 8).ShiftX = -25;
        Cell(1, 1).Pose = 3;
        Cell(1, 1).ShiftY = 12;
    }

    void DrawBoth() {
        const auto dirty = [this] {
            std::vector<bool> flags;
            for (const TBoardCell& cell : Game.Board.Cells)
                flags.push_back(cell.Dirty);
            return flags;
        }();
        const std::vector<std::int32_t> blinks = Blinks();
        Draw();
        for (std::size_t i = 0; i < dirty.size(); ++i) {
            Game.Board.Cells[i].Dirty = dirty[i];
            Game.Board.Cells[i].Blink = blinks[i];
        }
        ASSERT_EQ(FineScene.DrawFrame(), DD_OK);
    }

    std::vector<std::int32_t> Blinks() const {
        std::vector<std::int32_t> blinks;
        for (const TBoardCell& cell : Game.Board.Cells)
            blinks.push_back(cell.Blink);
        return blinks;
    }

    void InitBoth() {
        ASSERT_EQ(Scene.InitGraphics(&Window), S_OK);
        ASSERT_EQ(FineScene.InitGraphics(&FineWindow), S_OK);
    }

    // The colour of a scene pixel in the fine window: its block averaged.
    std::uint32_t FinePixel(int x, int y) const {
        int channels[3] = {};
        for (int j = 0; j < Fine; ++j)
            for (int i = 0; i < Fine; ++i)
                for (int c = 0; c < 3; ++c)
                    channels[c] += (FineWindow.Pixel(x * Fine + i, y * Fine + j) >> (8 * c)) & 0xFF;
        std::uint32_t color = 0;
        for (int c = 0; c < 3; ++c)
            color |= std::uint32_t(channels[c] / (Fine * Fine)) << (8 * c);
        return color;
    }

    // How far apart two colours are, in the largest channel difference.
    static int Distance(std::uint32_t a, std::uint32_t b) {
        int largest = 0;
        for (int c = 0; c < 3; ++c)
            largest = std::max(largest,
                               std::abs(int((a >> (8 * c)) & 0xFF) - int((b >> (8 * c)) & 0xFF)));
        return largest;
    }

    TMemoryWindow FineWindow = [] {
        TMemoryWindow window({SceneWidth, SceneHeight}, {100, 50});
        window.Ratio = Fine;
        return window;
    }();
    TScene FineScene{Game, &DirectDrawCreateEx, Reporter};
};

class TSceneAtScaleInFormat : public TSceneAtScale,
                              public ::testing::WithParamInterface<TDisplayFormat> {};

TEST_P(TSceneAtScaleInFormat, ShowsTheSamePictureInTwiceTheDetail) {
    Control().ChangeDisplayMode(GetParam());
    ArrangeBoard();
    InitBoth();
    DrawBoth();

    EXPECT_EQ(FineScene.GetDisplay()->GetScale(), Fine);
    EXPECT_EQ(FineWindow.ClientSize(), (TPixelSize{SceneWidth * Fine, SceneHeight * Fine}));
    EXPECT_EQ(FineWindow.Scale, Fine);
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            const TPixelPoint origin = CellOrigin(x, y);
            // Where the tile is plain, and where a piece's body is.
            for (const TPixelPoint at : {TPixelPoint{origin.X + 12, origin.Y + 40},
                                         TPixelPoint{origin.X + 24, origin.Y + 30}}) {
                EXPECT_LE(Distance(Window.Pixel(at.X, at.Y) & 0xFFFFFF, FinePixel(at.X, at.Y)), 16)
                    << "cell " << x << "," << y << " at " << at.X << "," << at.Y;
            }
        }
    }
    // The strip's face and its lines, one scene pixel thick.
    EXPECT_EQ(FineWindow.Pixel(600, 40), Window.Pixel(300, 20));
    for (int row = 0; row < 2 * Fine; ++row)
        EXPECT_EQ(FineWindow.Pixel(100, row), Window.Pixel(50, row / Fine)) << "row " << row;
    EXPECT_TRUE(Reporter.Reports.empty());
}

// Every cell of the fine picture is redrawn exactly where the plain one is.
TEST_P(TSceneAtScaleInFormat, RedrawsTheSameCells) {
    Control().ChangeDisplayMode(GetParam());
    ArrangeBoard();
    InitBoth();
    DrawBoth();
    Game.StatusDirty = false;
    Scribble({0, 0, SceneWidth, SceneHeight});
    TDDBltFx effects;
    effects.FillColor = 0x00FF00FF;
    ASSERT_EQ(FineScene.GetDisplay()->GetBackBufferInterface()->Blt(nullptr, nullptr, nullptr,
                                                                    DDBLT_COLORFILL, &effects),
              DD_OK);
    const std::uint32_t scribbled = Window.Pixel(0, 0);
    const std::uint32_t fineScribbled = FineWindow.Pixel(0, 0);
    Cell(4, 5).Dirty = true;
    Cell(8, 8).Dirty = true;
    Cell(7, 8).Dirty = true;
    Cell(1, 2).Dirty = true;
    DrawBoth();

    int redrawn = 0;
    for (int y = 0; y < SceneHeight * Fine; ++y) {
        for (int x = 0; x < SceneWidth * Fine; ++x) {
            const bool plain = Window.Pixel(x / Fine, y / Fine) != scribbled;
            ASSERT_EQ(FineWindow.Pixel(x, y) != fineScribbled, plain) << x << "," << y;
            redrawn += plain;
        }
    }
    EXPECT_GT(redrawn, 4 * TileSize * TileSize);
}

INSTANTIATE_TEST_SUITE_P(Formats, TSceneAtScaleInFormat,
                         ::testing::Values(TDisplayFormat::Xrgb8888, TDisplayFormat::Rgb888,
                                           TDisplayFormat::Rgb565, TDisplayFormat::Rgb555),
                         [](const auto& info) { return DisplayFormatName(info.param); });

TEST(DisplayScale, IsTheDevicePixelRatioRoundedUpWithinTheDrawnScales) {
    const struct {
        double Ratio;
        int Scale;
    } cases[] = {{0.5, 1}, {1.0, 1},       {1.001, 1}, {1.25, 2}, {1.5, 2},
                 {2.0, 2}, {2.0000001, 2}, {2.5, 3},   {3.0, 3},  {4.0, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(TDisplay::ScaleFor(c.Ratio), c.Scale) << c.Ratio;
}

// What play control asks of the window, served by the fixture's scene.
class TSceneHost final : public TPlayHost {
public:
    explicit TSceneHost(TScene& scene) : Scene(scene) {}
    void PresentFrame() override { EXPECT_TRUE(Scene.PresentFrame()); }
    void SetCursorSlot(int) override {}

private:
    TScene& Scene;
};

// The window moves to a screen of twice the density while a piece is in
// the air: the next frame makes the graphics anew at the new scale, shows
// nothing of the old size there, and the move goes on to its end.
TEST_F(TSceneAtScale, ADensityChangeInTheMiddleOfAMoveRedrawsAtTheNewScale) {
    TSceneHost host(Scene);
    TPlayController play(Game, host, [] { return TTimeOfDay{12, 30, 15, 500}; });
    ASSERT_EQ(Scene.InitGraphics(&Window), S_OK);
    // The piece on (7, 8) jumps over (7, 7) to (7, 6).
    play.FormMouseDown((7 - 1) * CellPitch + 25, StatusStripHeight + (8 - 1) * CellPitch + 25);
    play.FormMouseMove((7 - 1) * CellPitch + 25, StatusStripHeight + (6 - 1) * CellPitch + 25);
    play.FormMouseDown((7 - 1) * CellPitch + 25, StatusStripHeight + (6 - 1) * CellPitch + 25);
    ASSERT_EQ(Game.GamePhase, PhaseHumanMoving);
    const auto inTheAir = [this] {
        return std::any_of(Game.Board.Cells.begin(), Game.Board.Cells.end(),
                           [](const TBoardCell& cell) { return cell.Pose >= 3; });
    };
    for (int tick = 0; tick < 100 && !inTheAir(); ++tick)
        play.MainTimerTimer();
    ASSERT_TRUE(inTheAir());

    Window.Ratio = Fine;
    Window.ChangedRects.clear();
    play.MainTimerTimer();
    EXPECT_EQ(Scene.GetDisplay()->GetScale(), Fine);
    ASSERT_FALSE(Window.ChangedRects.empty());
    EXPECT_EQ(Window.ChangedRects.front(), (TRect{0, 0, SceneWidth * Fine, SceneHeight * Fine}))
        << "the first picture shown is the whole scene at the new scale";
    while (Game.GamePhase != PhaseWaitingForHuman)
        play.MainTimerTimer();
    EXPECT_EQ(Cell(7, 6).Owner, Game.HumanSide) << "the move went on to its end";
    EXPECT_EQ(Cell(7, 8).Owner, 0);
    EXPECT_TRUE(Reporter.Reports.empty());

    // The picture is what a scene made at that scale draws of the same game.
    const std::vector<std::int32_t> blinks = Blinks();
    const TWindowArea shown = Capture({0, 0, SceneWidth * Fine, SceneHeight * Fine});
    MarkAllDirty();
    ASSERT_EQ(FineScene.InitGraphics(&FineWindow), S_OK);
    for (std::size_t i = 0; i < blinks.size(); ++i)
        Game.Board.Cells[i].Blink = blinks[i];
    ASSERT_EQ(FineScene.DrawFrame(), DD_OK);
    TWindowArea fresh{shown.Area, {}};
    for (int y = 0; y < SceneHeight * Fine; ++y)
        for (int x = 0; x < SceneWidth * Fine; ++x)
            fresh.Colors.push_back(FineWindow.Pixel(x, y) & 0xFFFFFF);
    EXPECT_TRUE(fresh == shown);
}

} // namespace
