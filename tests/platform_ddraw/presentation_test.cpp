/*
 * Tests how a blit onto the clipped primary reaches the in-memory window. The blit is clipped to
 * the client area, stretched, converted to the window's 32-bit pixels with a full alpha byte, and
 * recorded in Window.ChangedRects. TShownAgain covers showing the same surface again. For each way
 * of writing into it (BltFast, stretched Blt, colour fill, Lock, device context), only the written
 * rectangle is shown again. The whole surface is shown after the window was painted over, after it
 * moved, or after the surface was restored.
 */
#include "service_fixture.h"

#include <cstring>
#include <vector>

using TPresentation = TServiceTest;

// Window: client 40 x 30 at screen (100, 50).

TEST_F(TPresentation, BltOntoThePrimaryShowsTheCopyInTheWindowClippedToItsClientArea) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(20, 10);
    FillSurface(back.Get(), 0x00336699);
    WritePixel(back.Get(), 19, 9, 0x00FF0000);
    // Partly left of and above the window.
    const TRect onScreen{90, 45, 110, 55};
    // In client coordinates the target runs from -10 to 10 and from -5 to 5, so only 0..10 by 0..5
    // is drawn. That shows source pixels 10..20 by 5..10, which puts back's pixel (19, 9) at
    // client (9, 4).
    ASSERT_EQ(primary->Blt(&onScreen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Window.Pixel(0, 0), 0xFF336699u);
    EXPECT_EQ(Window.Pixel(8, 4), 0xFF336699u);
    EXPECT_EQ(Window.Pixel(9, 4), 0xFFFF0000u);
    EXPECT_EQ(Window.Pixel(10, 0), 0xFF000000u);
    EXPECT_EQ(Window.Pixel(0, 5), 0xFF000000u);
    ASSERT_EQ(Window.ChangedRects.size(), 1u);
    // Only the drawn part counts as changed.
    EXPECT_EQ(Window.ChangedRects[0], (TRect{0, 0, 10, 5}));
}

TEST_F(TPresentation, BltOntoThePrimaryStretchesAndConvertsSixteenBitPixels) {
    CreateDirectDraw(TDisplayFormat::Rgb565);
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(2, 1);
    WritePixel(back.Get(), 0, 0, 0xF800);
    WritePixel(back.Get(), 1, 0, 0x07FF);
    const TRect onScreen{100, 50, 104, 52};
    // The 2 x 1 source is stretched to 4 x 2, so each source pixel covers two columns of both
    // rows. 0xF800 is full red in 565 and 0x07FF is full green and blue.
    ASSERT_EQ(primary->Blt(&onScreen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(Window.Pixel(0, y), 0xFFFF0000u);
        EXPECT_EQ(Window.Pixel(1, y), 0xFFFF0000u);
        EXPECT_EQ(Window.Pixel(2, y), 0xFF00FFFFu);
        EXPECT_EQ(Window.Pixel(3, y), 0xFF00FFFFu);
    }
    // Column 4 lies outside the target rectangle and stays black.
    EXPECT_EQ(Window.Pixel(4, 0), 0xFF000000u);
}

TEST_F(TPresentation, ACopyOutsideTheWindowShowsNothingAndSucceeds) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(4, 4);
    const TRect away{0, 0, 4, 4};
    // The target at screen 0..4 lies wholly outside the client area, which starts at (100, 50), so
    // the blit succeeds and changes nothing.
    EXPECT_EQ(primary->Blt(&away, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_TRUE(Window.ChangedRects.empty());
    const TRect absurd{-2000000000, 0, 2000000000, 10};
    // A rectangle 4,000,000,000 pixels wide is refused rather than clipped.
    EXPECT_EQ(primary->Blt(&absurd, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_INVALIDRECT);
}

TEST_F(TPresentation, ThePrimaryNeedsAWindowAndTakesNoBltFast) {
    ASSERT_EQ(CreateDirectDraw7(&DirectDrawCreateEx, DirectDraw), DD_OK);
    // A cooperative level set with no window allows a primary, but a blit onto it cannot find a
    // window to draw into.
    ASSERT_EQ(DirectDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
    TComPtr<IDirectDrawSurface7> primary = CreatePrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(4, 4);
    EXPECT_EQ(primary->Blt(nullptr, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_NOHWND);
    // BltFast onto the primary is refused: unsupported with no clipper, and unable to clip with
    // one.
    EXPECT_EQ(primary->BltFast(0, 0, back.Get(), nullptr, 0), DDERR_UNSUPPORTED);
    TComPtr<IDirectDrawClipper> clipper;
    ASSERT_EQ(DirectDraw->CreateClipper(0, clipper.Receive(), nullptr), DD_OK);
    // SetHWnd refuses flags of 1 and accepts 0.
    EXPECT_EQ(clipper->SetHWnd(1, &Window), DDERR_INVALIDPARAMS);
    ASSERT_EQ(clipper->SetHWnd(0, &Window), DD_OK);
    ASSERT_EQ(primary->SetClipper(clipper.Get()), DD_OK);
    EXPECT_EQ(primary->BltFast(0, 0, back.Get(), nullptr, 0), DDERR_BLTFASTCANTCLIP);
    // Only the primary takes a clipper.
    EXPECT_EQ(back->SetClipper(clipper.Get()), DDERR_UNSUPPORTED);
    TDDBltFx effects;
    effects.FillColor = 0x0000FF;
    const TRect client{100, 50, 140, 80};
    // The fill uses screen coordinates covering the whole client area, so (39, 29), its last
    // pixel, gets the colour with a full alpha byte.
    ASSERT_EQ(primary->Blt(&client, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
    EXPECT_EQ(Window.Pixel(39, 29), 0xFF0000FFu);
}

// Showing a surface again shows only what changed since, whichever way it was
// written, and the window ends up exactly as a whole copy would leave it.
namespace {

// One way of writing into Back, with the rectangle the window is expected to report as changed
// afterwards.
struct TWriteCase {
    const char* Name;
    // Writes into the 20 x 10 surface and answers the rectangle it touched.
    TRect (*Write)(IDirectDrawSurface7* back, IDirectDrawSurface7* other);
};

const TWriteCase WriteCases[] = {
    {"BltFast",
     [](IDirectDrawSurface7* back, IDirectDrawSurface7* other) {
         const TRect part{0, 0, 4, 3};
         EXPECT_EQ(back->BltFast(5, 6, other, &part, DDBLTFAST_WAIT), DD_OK);
         // A 4 x 3 part placed at (5, 6) covers 5..9 by 6..9.
         return TRect{5, 6, 9, 9};
     }},
    {"BltStretched",
     [](IDirectDrawSurface7* back, IDirectDrawSurface7* other) {
         const TRect dest{2, 1, 12, 3};
         // With no source rectangle, all of the 20 x 10 Other is shrunk into 10 x 2.
         EXPECT_EQ(back->Blt(&dest, other, nullptr, DDBLT_WAIT, nullptr), DD_OK);
         return dest;
     }},
    {"ColourFill",
     [](IDirectDrawSurface7* back, IDirectDrawSurface7*) {
         const TRect dest{17, 0, 20, 10};
         TDDBltFx effects;
         effects.FillColor = 0x00ABCDEF;
         EXPECT_EQ(back->Blt(&dest, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
         return dest;
     }},
    {"Lock",
     [](IDirectDrawSurface7* back, IDirectDrawSurface7*) {
         const TRect locked{3, 4, 7, 5};
         TDDSurfaceDesc2 description;
         EXPECT_EQ(back->Lock(&locked, &description, DDLOCK_WAIT), DD_OK);
         // The locked rect is 4 x 1, and at 4 bytes per Xrgb8888 pixel 16 bytes fill exactly its
         // one row from (3, 4).
         std::memset(description.Surface, 0x5A, 16);
         EXPECT_EQ(back->Unlock(&locked), DD_OK);
         return locked;
     }},
    {"DeviceContext",
     [](IDirectDrawSurface7* back, IDirectDrawSurface7*) {
         TDeviceContext* dc = nullptr;
         EXPECT_EQ(back->GetDC(&dc), DD_OK);
         const std::uint32_t pixel = 0x00112233;
         // Row 9 and column 19 at 4 bytes a pixel is the last pixel of Back.
         std::memcpy(dc->Target.Bits + 9 * dc->Target.Pitch + 4 * 19, &pixel, sizeof pixel);
         EXPECT_EQ(back->ReleaseDC(dc), DD_OK);
         return TRect{0, 0, 20, 10}; // a context may have drawn anywhere
     }},
};

// Shows the 20 x 10 Back onto the client area pixel for pixel, with Other as a second source of
// different pixels.
class TShownAgain : public TServiceTest, public ::testing::WithParamInterface<TWriteCase> {
protected:
    void SetUp() override {
        TServiceTest::SetUp();
        CreateDirectDraw();
        Primary = CreateClippedPrimary();
        Back = CreateOffscreen(20, 10);
        Other = CreateOffscreen(20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) {
                // Both patterns stay below 0x1000000. Back's largest value is 0x010203 * 199, and
                // Other's smallest is 0xF0E0D0 - 0x030201 * 28, which is still positive. So the
                // top byte is always zero, as the OR with 0xFF000000 in ExpectWindowShowsBack
                // assumes.
                WritePixel(Back.Get(), x, y, std::uint32_t(0x010203 * (x + 20 * y)));
                WritePixel(Other.Get(), x, y, std::uint32_t(0xF0E0D0 - 0x030201 * (x + y)));
            }
    }
    void TearDown() override {
        // The surfaces are released before the base TearDown, which releases only DirectDraw and
        // then expects no object alive.
        Primary.Reset();
        Back.Reset();
        Other.Reset();
        TServiceTest::TearDown();
    }

    // OnScreen starts at the client origin, so Back lands on client 0..20 by 0..10.
    THResult Show() { return Primary->Blt(&OnScreen, Back.Get(), nullptr, DDBLT_WAIT, nullptr); }
    void ExpectWindowShowsBack() {
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                ASSERT_EQ(Window.Pixel(x, y), ReadPixel(Back.Get(), x, y) | 0xFF000000u)
                    << x << ", " << y;
    }

    const TRect OnScreen{100, 50, 120, 60};
    TComPtr<IDirectDrawSurface7> Primary;
    TComPtr<IDirectDrawSurface7> Back;
    TComPtr<IDirectDrawSurface7> Other;
};

} // namespace

TEST_P(TShownAgain, ShowsOnlyWhatChangedAndLeavesTheWholeCopy) {
    ASSERT_EQ(Show(), DD_OK);
    ExpectWindowShowsBack();
    // Clearing the list leaves only the next Show's rectangle in it.
    Window.ChangedRects.clear();
    const TRect written = GetParam().Write(Back.Get(), Other.Get());
    ASSERT_EQ(Show(), DD_OK);
    ExpectWindowShowsBack();
    ASSERT_EQ(Window.ChangedRects.size(), 1u);
    EXPECT_EQ(Window.ChangedRects[0], written);
    ASSERT_EQ(Show(), DD_OK);
    // A third show with nothing written adds no rectangle, so the list still holds one.
    EXPECT_EQ(Window.ChangedRects.size(), 1u) << "nothing changed, nothing shown";
}

TEST_P(TShownAgain, ShowsEverythingWhenTheWindowOrThePlaceChanged) {
    ASSERT_EQ(Show(), DD_OK);
    GetParam().Write(Back.Get(), Other.Get());
    // The window is painted over behind the service's back, and the next show must still bring
    // back all of Back.
    Window.Fill(0xFF000000);
    ASSERT_EQ(Show(), DD_OK);
    ExpectWindowShowsBack();
    Window.MoveTo({90, 50});
    // With the window moved, the same screen rectangle lands at another client place, so moving
    // back and showing again must redraw the whole surface.
    ASSERT_EQ(Primary->Blt(&OnScreen, Back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    Window.MoveTo({100, 50});
    Window.ChangedRects.clear();
    ASSERT_EQ(Show(), DD_OK);
    ExpectWindowShowsBack();
    EXPECT_EQ(Window.ChangedRects, (std::vector<TRect>{TRect{0, 0, 20, 10}}));
}

INSTANTIATE_TEST_SUITE_P(Writes, TShownAgain, ::testing::ValuesIn(WriteCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TPresentation, ASurfaceRestoredAfterALossIsShownWhole) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(20, 10);
    const TRect onScreen{100, 50, 120, 60};
    ASSERT_EQ(primary->Blt(&onScreen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    // A mode change to the same format loses both surfaces; once they are restored, the next show
    // must cover all of Back.
    Control().ChangeDisplayMode(TDisplayFormat::Xrgb8888);
    ASSERT_EQ(back->Restore(), DD_OK);
    ASSERT_EQ(primary->Restore(), DD_OK);
    Window.ChangedRects.clear();
    ASSERT_EQ(primary->Blt(&onScreen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Window.ChangedRects, (std::vector<TRect>{TRect{0, 0, 20, 10}}));
    EXPECT_EQ(Window.Pixel(19, 9), ReadPixel(back.Get(), 19, 9) | 0xFF000000u);
}
