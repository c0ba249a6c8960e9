/*
 * Tests the clear and present path of TDisplay against an in-memory window and a DirectDraw double
 * steered through Control(). The back buffer is filled with a raw pixel value and then presented,
 * and the window's pixels are read back and checked. Control() can change the display mode or make
 * a numbered call of a named operation (Blt, Restore, CreateSurface) fail with a chosen code. This
 * lets the tests check surface-lost handling, the bounded retry of a busy blitter and the pointer
 * errors when a buffer is missing. The TPresent tests get a 20 by 16 Xrgb8888 display in SetUp,
 * while the clear tests create their own.
 */
#include "render_fixture.h"

namespace {

constexpr int Width = 20;
constexpr int Height = 16;

class TPresent : public TRenderTest {
protected:
    void SetUp() override {
        TRenderTest::SetUp();
        CreateDisplay(TDisplayFormat::Xrgb8888, Width, Height);
    }

    // The window shows the back buffer's pixel at each corner.
    void ExpectShown(std::uint32_t pixel) {
        // Window pixels carry 0xFF in the top byte, so the expected value ORs it onto the 24-bit
        // buffer value. Checking two opposite corners catches a present that is offset or cropped.
        for (const TPixelPoint corner : {TPixelPoint{0, 0}, TPixelPoint{Width - 1, Height - 1}})
            EXPECT_EQ(Window.Pixel(corner.X, corner.Y), 0xFF000000 | pixel);
    }
};

TEST_F(TPresent, ShowsTheBackBufferInTheWindowWhereverItMoved) {
    ASSERT_EQ(Display.ClearBackBuffer(0x336699), DD_OK);
    ASSERT_EQ(Display.PresentBackBuffer(), DD_OK);
    ExpectShown(0x336699);

    // Filling the window with 0 wipes the earlier present. The next check then passes only if the
    // present after TrackWindowRect reached the client area at its new position (-5, 900).
    Window.MoveTo({-5, 900});
    Window.Fill(0);
    ASSERT_EQ(Display.TrackWindowRect(), S_OK);
    ASSERT_EQ(Display.PresentBackBuffer(), DD_OK);
    ExpectShown(0x336699);
}

struct TClearCase {
    TDisplayFormat Format;
    std::uint32_t Pixel;
};

class TClearBackBuffer : public TRenderTest, public ::testing::WithParamInterface<TClearCase> {};

TEST_P(TClearBackBuffer, FillsWithTheRawPixelValue) {
    CreateDisplay(GetParam().Format, 5, 3);
    ASSERT_EQ(Display.ClearBackBuffer(GetParam().Pixel), DD_OK);
    // 5 by 3 gives 15 pixels, each holding the value exactly as passed (for example 0xF81F in
    // Rgb565), with no conversion from an RGB colour.
    EXPECT_EQ(ReadPixels(BackBuffer()).Values, std::vector<std::uint32_t>(15, GetParam().Pixel));
}

INSTANTIATE_TEST_SUITE_P(Formats, TClearBackBuffer,
                         ::testing::Values(TClearCase{TDisplayFormat::Rgb565, 0xF81F},
                                           TClearCase{TDisplayFormat::Rgb888, 0x808080},
                                           TClearCase{TDisplayFormat::Xrgb8888, 0x808080}),
                         [](const auto& info) { return DisplayFormatName(info.param.Format); });

TEST_F(TPresent, AfterAModeChangeAnswersSurfaceLostWithBothBuffersRestored) {
    // A change to the display's own format still loses the surfaces. The first present reports
    // DDERR_SURFACELOST, and the clear and present that follow succeed, which shows both buffers
    // were restored.
    Control().ChangeDisplayMode(TDisplayFormat::Xrgb8888);

    EXPECT_EQ(Display.PresentBackBuffer(), DDERR_SURFACELOST);
    EXPECT_EQ(Display.ClearBackBuffer(0x00FF00), DD_OK) << "back buffer restored";
    EXPECT_EQ(Display.PresentBackBuffer(), DD_OK) << "primary restored";
    ExpectShown(0x00FF00);
}

TEST_F(TPresent, AfterAChangeToAnotherFormatKeepsAnsweringSurfaceLost) {
    // A change to a different format leaves every present failing, which is why two presents in a
    // row are checked.
    Control().ChangeDisplayMode(TDisplayFormat::Rgb565);
    EXPECT_EQ(Display.PresentBackBuffer(), DDERR_SURFACELOST);
    EXPECT_EQ(Display.PresentBackBuffer(), DDERR_SURFACELOST);
}

TEST_F(TPresent, AsksABusyBlitterAgain) {
    ASSERT_EQ(Display.ClearBackBuffer(0x123456), DD_OK);
    // The first three Blt calls report a busy blitter, yet the present returns DD_OK, so it must
    // have reached a fourth Blt.
    for (int call = 1; call <= 3; ++call)
        Control().FailCall(TDirectDrawOperation::Blt, call, DDERR_WASSTILLDRAWING);
    EXPECT_EQ(Display.PresentBackBuffer(), DD_OK);
    ExpectShown(0x123456);
}

// A blitter that never gets free must not hang the program: the present
// gives up after a bounded number of attempts, and the next frame tries anew.
TEST_F(TPresent, GivesUpOnABlitterThatStaysBusy) {
    // This arms PresentAttempts + 1 faults. The present uses up PresentAttempts of them and gives
    // up, leaving one fault, which the following clear hits through its own Blt.
    for (int call = 1; call <= TDisplay::PresentAttempts + 1; ++call)
        Control().FailCall(TDirectDrawOperation::Blt, call, DDERR_WASSTILLDRAWING);

    EXPECT_EQ(Display.PresentBackBuffer(), DDERR_WASSTILLDRAWING);
    EXPECT_EQ(Display.ClearBackBuffer(0), DDERR_WASSTILLDRAWING) << "exactly one fault was left";
    EXPECT_EQ(Display.PresentBackBuffer(), DD_OK);
}

TEST_F(TPresent, OtherFailuresAreNotRetried) {
    Control().FailCall(TDirectDrawOperation::Blt, 1, DDERR_GENERIC);
    // The Restore fault is armed only to show that the present never calls Restore: the test's own
    // Restore call below still hits it.
    Control().FailCall(TDirectDrawOperation::Restore, 1, DDERR_GENERIC);
    EXPECT_EQ(Display.PresentBackBuffer(), DDERR_GENERIC);
    EXPECT_EQ(Display.GetBackBufferInterface()->Restore(), DDERR_GENERIC) << "nothing restored";
}

TEST_F(TPresent, WithABufferMissingIsAPointerError) {
    // The second CreateSurface fails, so the display is left with one buffer. Present then reports
    // E_POINTER, and again after ReleaseDevice.
    Control().FailCall(TDirectDrawOperation::CreateSurface, 2, DDERR_OUTOFMEMORY);
    ASSERT_EQ(Display.CreateWindowedDisplay(&Window, Width, Height), E_FAIL);
    EXPECT_EQ(Display.PresentBackBuffer(), E_POINTER);
    Display.ReleaseDevice();
    EXPECT_EQ(Display.PresentBackBuffer(), E_POINTER);
}

} // namespace
