/*
 * Tests windowed display creation through the fixture's Window, Display and service Control(): how
 * the window frame is sized and placed, how each failing service call is answered, argument
 * checks, creating twice, window-rect tracking and release. Control().FailCall makes the Nth call
 * of one operation fail with a chosen error, and LiveObjectCount counts service objects still
 * alive. Most tests end by checking that count is zero, so every path must give back what it made.
 */
#include "render_fixture.h"

namespace {

using TDisplayCreation = TRenderTest;

// The frame grows the client by the margins: 404 + 4 + 4 = 412 wide from 96 and 434 + 42 + 4 = 480
// tall from 8. The client therefore starts at 100, 50, and GetWindowRect reports it as a 404 by
// 434 screen rectangle.
TEST_F(TDisplayCreation, GivesTheWindowAClientAreaOfTheBackBufferSize) {
    Window.FrameMargins = {4, 42, 4, 4};
    CreateDisplay(TDisplayFormat::Xrgb8888, 404, 434);

    EXPECT_EQ(Window.ClientSize(), (TPixelSize{404, 434}));
    EXPECT_EQ(Window.FrameRect(), (TRect{96, 8, 508, 488}));
    EXPECT_TRUE(Display.IsWindowed());
    EXPECT_EQ(Display.GetWindowRect(), (TRect{100, 50, 504, 484}));
    const TPixelGrid backBuffer = ReadPixels(BackBuffer());
    EXPECT_EQ(backBuffer.Width, 404);
    EXPECT_EQ(backBuffer.Height, 434);
}

// Where the client is put before creation, the work area set for it, and where the frame's
// top-left must end up.
struct TPlacementCase {
    const char* Name;
    TPixelPoint ClientPosition;
    TRect WorkArea;
    TPixelPoint FrameTopLeft; // after creation
};

class TWindowPlacement : public TRenderTest,
                         public ::testing::WithParamInterface<TPlacementCase> {};

// Only the left and top edges are kept inside the work area: a window too
// far right or down stays where it is.
TEST_P(TWindowPlacement, MovesTheFrameBackIntoTheWorkAreaOnlyAtLeftAndTop) {
    // With these margins the frame sits 4 left of and 42 above the client. A client at 100, 80
    // gives 96, 38. At -50 the frame's -54 moves to the work area's left edge 0. At 1900, 1050 the
    // 48 by 76 frame passes the right and bottom yet keeps 1896, 1008.
    Window.FrameMargins = {4, 42, 4, 4};
    Window.MoveTo(GetParam().ClientPosition);
    Window.WorkAreaRect = GetParam().WorkArea;
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);

    const TRect frame = Window.FrameRect();
    EXPECT_EQ((TPixelPoint{frame.Left, frame.Top}), GetParam().FrameTopLeft);
    const TPixelPoint client = Window.ClientToScreen({0, 0});
    // Whether or not the frame was moved, the reported rectangle is the client's 40 by 30 at its
    // screen origin.
    EXPECT_EQ(Display.GetWindowRect(), (TRect{client.X, client.Y, client.X + 40, client.Y + 30}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TWindowPlacement,
    ::testing::Values(TPlacementCase{"Inside", {100, 80}, {0, 0, 1920, 1040}, {96, 38}},
                      TPlacementCase{"LeftOfWorkArea", {-50, 80}, {0, 0, 1920, 1040}, {0, 38}},
                      TPlacementCase{"AboveWorkArea", {100, 10}, {0, 24, 1920, 1080}, {96, 24}},
                      TPlacementCase{"BeyondTopLeft", {-500, -500}, {10, 20, 800, 600}, {10, 20}},
                      TPlacementCase{
                          "BeyondRightAndBottom", {1900, 1050}, {0, 0, 1920, 1040}, {1896, 1008}}),
    [](const auto& info) { return std::string(info.param.Name); });

// NthCall picks which call of the operation fails, so CreateSurface 1 and 2 reach the primary
// surface and then the back buffer, as the case names have it.
struct TFailingStep {
    const char* Name;
    TDirectDrawOperation Operation;
    int NthCall;
};

class TFailingCreation : public TRenderTest, public ::testing::WithParamInterface<TFailingStep> {};

// Whatever the service answers, a failed step is E_FAIL; what was made before
// it goes with the next release, the clipper included.
TEST_P(TFailingCreation, AnswersEFailAndLeaksNothing) {
    // The armed error is DDERR_OUTOFMEMORY, yet creation must answer E_FAIL.
    Control().FailCall(GetParam().Operation, GetParam().NthCall, DDERR_OUTOFMEMORY);

    EXPECT_EQ(Display.CreateWindowedDisplay(&Window, 40, 30), E_FAIL);
    EXPECT_FALSE(Display.IsWindowed());
    // Objects made before the failed step are let go only here, so the count is zero only if
    // ReleaseDevice reaches each of them.
    Display.ReleaseDevice();
    EXPECT_EQ(Control().LiveObjectCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TFailingCreation,
    ::testing::Values(
        TFailingStep{"DirectDrawCreateEx", TDirectDrawOperation::DirectDrawCreateEx, 1},
        TFailingStep{"SetCooperativeLevel", TDirectDrawOperation::SetCooperativeLevel, 1},
        TFailingStep{"PrimarySurface", TDirectDrawOperation::CreateSurface, 1},
        TFailingStep{"BackBuffer", TDirectDrawOperation::CreateSurface, 2},
        TFailingStep{"CreateClipper", TDirectDrawOperation::CreateClipper, 1},
        TFailingStep{"SetHWnd", TDirectDrawOperation::SetHWnd, 1},
        TFailingStep{"SetClipper", TDirectDrawOperation::SetClipper, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

// No entry point gives E_FAIL, and a null window or a non-positive width or height gives
// E_INVALIDARG. None of them leaves objects alive or resizes the 300 by 200 client.
TEST_F(TDisplayCreation, RefusesAMissingEntryPointWindowOrSize) {
    TDisplay withoutService(nullptr);
    EXPECT_EQ(withoutService.CreateWindowedDisplay(&Window, 40, 30), E_FAIL);
    EXPECT_EQ(Display.CreateWindowedDisplay(nullptr, 40, 30), E_INVALIDARG);
    EXPECT_EQ(Display.CreateWindowedDisplay(&Window, 0, 30), E_INVALIDARG);
    EXPECT_EQ(Display.CreateWindowedDisplay(&Window, 40, -1), E_INVALIDARG);
    EXPECT_EQ(Control().LiveObjectCount(), 0);
    EXPECT_EQ(Window.ClientSize(), (TPixelSize{300, 200}));
}

// The live count matching the first creation's means the first display's objects were released;
// the back buffer and client take the new 50 by 20.
TEST_F(TDisplayCreation, CreatingAgainReplacesTheFirstDisplay) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    const int objects = Control().LiveObjectCount();
    CreateDisplay(TDisplayFormat::Xrgb8888, 50, 20);

    EXPECT_EQ(Control().LiveObjectCount(), objects);
    EXPECT_EQ(ReadPixels(BackBuffer()).Width, 50);
    EXPECT_EQ(Window.ClientSize(), (TPixelSize{50, 20}));
}

// Before any window is known the rectangle is empty. After a creation that fails at the clipper it
// covers the 1280 by 1024 screen. Once created, it follows the 40 by 30 client wherever the window
// moves.
TEST_F(TDisplayCreation, WindowRectFollowsTheWindowOrCoversTheScreen) {
    EXPECT_EQ(Display.TrackWindowRect(), S_OK);
    EXPECT_EQ(Display.GetWindowRect(), (TRect{})) << "no window yet, no screen known";

    Window.Screen = {1280, 1024};
    Control().FailCall(TDirectDrawOperation::CreateClipper, 1, DDERR_OUTOFMEMORY);
    ASSERT_EQ(Display.CreateWindowedDisplay(&Window, 40, 30), E_FAIL);
    EXPECT_EQ(Display.TrackWindowRect(), S_OK);
    EXPECT_EQ(Display.GetWindowRect(), (TRect{0, 0, 1280, 1024}));

    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    Window.MoveTo({-20, 700});
    EXPECT_EQ(Display.TrackWindowRect(), S_OK);
    EXPECT_EQ(Display.GetWindowRect(), (TRect{-20, 700, 20, 730}));
}

// References taken before ReleaseDevice keep the back buffer usable, while the display itself
// answers E_POINTER. Only resetting those references brings the live count to zero.
TEST_F(TDisplayCreation, ReleaseLetsEverythingGoButHandedOutReferencesStay) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    TComPtr<IDirectDrawSurface7> backBuffer = Display.GetBackBufferInterface();
    TComPtr<IDirectDraw7> directDraw = Display.GetDirectDrawInterface();

    EXPECT_EQ(Display.ReleaseDevice(), S_OK);
    EXPECT_FALSE(Display.IsWindowed());
    EXPECT_FALSE(Display.GetBackBufferInterface());
    EXPECT_FALSE(Display.GetDirectDrawInterface());
    EXPECT_EQ(Display.ClearBackBuffer(0), E_POINTER);
    WritePixel(backBuffer.Get(), 39, 29, 0x123456);
    EXPECT_EQ(ReadPixel(backBuffer.Get(), 39, 29), 0x123456u);

    backBuffer.Reset();
    directDraw.Reset();
    EXPECT_EQ(Control().LiveObjectCount(), 0);
}

// The display's destructor alone must release everything creation made.
TEST_F(TDisplayCreation, DestructionReleasesEverything) {
    {
        TDisplay display(&DirectDrawCreateEx);
        ASSERT_EQ(display.CreateWindowedDisplay(&Window, 40, 30), S_OK);
        EXPECT_GT(Control().LiveObjectCount(), 0);
    }
    EXPECT_EQ(Control().LiveObjectCount(), 0);
}

} // namespace
