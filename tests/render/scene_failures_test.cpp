#include "scene_fixture.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace {

struct TFailingCall {
    TDirectDrawOperation Operation;
    int NthCall;
};

std::vector<TFailingCall> FirstCalls(TDirectDrawOperation operation, int count) {
    std::vector<TFailingCall> calls;
    for (int call = 1; call <= count; ++call)
        calls.push_back({operation, call});
    return calls;
}

// The whole board drawn once with a blinking piece, as the reference every
// recovered picture must equal; then the back buffer is painted over and
// every cell marked dirty, so that only a frame drawn in full shows the
// reference again.
class TFailedFrame : public TSceneTest {
protected:
    void DrawBoard() {
        Cell(5, 7).Blink = 1;
        InitAndDrawAll();
        Full = CaptureAll();
        Scribble({0, 0, SceneWidth, SceneHeight});
        MarkAllDirty();
        Window.Fill(0);
    }
    void Fail(const std::vector<TFailingCall>& calls, THResult code) {
        for (const TFailingCall& call : calls)
            Control().FailCall(call.Operation, call.NthCall, code);
    }
    int DirtyCount() const {
        return int(std::count_if(Game.Board.Cells.begin(), Game.Board.Cells.end(),
                                 [](const TBoardCell& cell) { return cell.Dirty; }));
    }
    TWindowArea Full;
};

struct TDrawingFailure {
    const char* Name;
    TDirectDrawOperation Operation; // its first call draws cell (1, 1)
};

void PrintTo(const TDrawingFailure& failure, std::ostream* os) {
    *os << failure.Name;
}

class TFailedDrawing : public TFailedFrame,
                       public ::testing::WithParamInterface<TDrawingFailure> {};

// A cell drawn later would be drawn over its neighbours' edges in another
// order than in the frame it was missing from.
TEST_P(TFailedDrawing, IsDoneOnceMoreBeforeTheFrameIsShown) {
    DrawBoard();
    Fail({{GetParam().Operation, 1}}, DDERR_OUTOFMEMORY);

    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_EQ(CaptureAll(), Full);
    EXPECT_EQ(DirtyCount(), 0);
    EXPECT_TRUE(Reporter.Reports.empty());
}

INSTANTIATE_TEST_SUITE_P(Steps, TFailedDrawing,
                         ::testing::Values(TDrawingFailure{"Strip", TDirectDrawOperation::GetDC},
                                           TDrawingFailure{"Tile", TDirectDrawOperation::BltFast},
                                           TDrawingFailure{"PieceLock",
                                                           TDirectDrawOperation::Lock}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(TFailedFrame, ThatCannotBeDrawnWholeIsNotShownAndKeepsItsCellsAndOpenEyes) {
    InitAndDrawAll();
    Scribble({0, 0, SceneWidth, SceneHeight});
    TBoardCell& piece = Cell(5, 7);
    ASSERT_EQ(piece.Pose, 1);
    piece.Blink = 2;
    piece.Dirty = true;
    Cell(1, 1).Dirty = true;
    Window.Fill(0);
    Fail(FirstCalls(TDirectDrawOperation::BltFast, 40), DDERR_SURFACELOST);

    EXPECT_EQ(Scene.DrawFrame(), DDERR_SURFACELOST);
    EXPECT_EQ(Window.Pixel(225, 355), 0u) << "not shown";
    EXPECT_EQ(DirtyCount(), 2);
    EXPECT_EQ(piece.Blink, 2);

    Control().Reset();
    Draw();
    EXPECT_EQ(DirtyCount(), 0);
    EXPECT_EQ(piece.Blink, 0);
    EXPECT_NE(Window.Pixel(225, 355) & 0xFFFFFF, 0xFF00FF) << "the piece's cell drawn";
}

struct TUnshownFrame {
    const char* Name;
    std::vector<TFailingCall> Calls;
    THResult Code;
};

void PrintTo(const TUnshownFrame& frame, std::ostream* os) {
    *os << frame.Name;
}

class TUnshown : public TFailedFrame, public ::testing::WithParamInterface<TUnshownFrame> {};

// A frame that cannot be shown is met like lost surfaces: restored, else the
// graphics are made anew; either way the whole picture is back at once and
// no surface is left locked or holding a device context.
TEST_P(TUnshown, IsRecoveredSilentlyWithTheWholePicture) {
    DrawBoard();
    Fail(GetParam().Calls, GetParam().Code);

    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_EQ(CaptureAll(), Full);
    EXPECT_EQ(Control().BusySurfaceCount(), 0);
    EXPECT_EQ(DirtyCount(), 0);
    EXPECT_TRUE(Reporter.Reports.empty());

    Window.Fill(0);
    MarkAllDirty();
    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_EQ(CaptureAll(), Full) << "and the frames after it are shown";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, TUnshown,
    ::testing::Values(
        TUnshownFrame{"PresentRefused", FirstCalls(TDirectDrawOperation::Blt, 1), DDERR_GENERIC},
        TUnshownFrame{"BlitterBusyThroughout",
                      FirstCalls(TDirectDrawOperation::Blt, TDisplay::PresentAttempts),
                      DDERR_WASSTILLDRAWING},
        TUnshownFrame{"UnlockRefusedOnce", FirstCalls(TDirectDrawOperation::Unlock, 1),
                      DDERR_OUTOFMEMORY},
        TUnshownFrame{"BackBufferStaysLocked", FirstCalls(TDirectDrawOperation::Unlock, 2),
                      DDERR_SURFACELOST},
        TUnshownFrame{"StripKeepsItsDeviceContext", FirstCalls(TDirectDrawOperation::ReleaseDC, 2),
                      DDERR_OUTOFMEMORY}),
    [](const auto& info) { return info.param.Name; });

// New graphics may miss their first frame by mischance and show the next;
// made anew twice running without showing a frame, they are given up.
TEST_F(TFailedFrame, NewGraphicsThatCannotShowTwoFramesRunningAreReportedAndGivenUp) {
    DrawBoard();
    Fail(FirstCalls(TDirectDrawOperation::Blt, 5), DDERR_GENERIC);
    EXPECT_TRUE(Scene.PresentFrame()) << "the frame of the new graphics failed";
    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_EQ(CaptureAll(), Full);
    EXPECT_TRUE(Reporter.Reports.empty());

    Fail(FirstCalls(TDirectDrawOperation::Blt, 20), DDERR_GENERIC);
    EXPECT_TRUE(Scene.PresentFrame());
    EXPECT_TRUE(Reporter.Reports.empty());
    EXPECT_FALSE(Scene.PresentFrame());
    EXPECT_EQ(Reporter.Reports, (std::vector<TReport>{{DDERR_GENERIC, "DrawFrame"},
                                                      {DDERR_GENERIC, "InitDirectDraw"}}));
    EXPECT_EQ(Scene.GetDisplay(), nullptr);
    EXPECT_EQ(Control().LiveObjectCount(), 0);
}

} // namespace
