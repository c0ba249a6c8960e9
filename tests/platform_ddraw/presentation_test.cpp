#include "service_fixture.h"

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
    ASSERT_EQ(primary->Blt(&onScreen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(Window.Pixel(0, 0), 0xFF336699u);
    EXPECT_EQ(Window.Pixel(8, 4), 0xFF336699u);
    EXPECT_EQ(Window.Pixel(9, 4), 0xFFFF0000u);
    EXPECT_EQ(Window.Pixel(10, 0), 0xFF000000u);
    EXPECT_EQ(Window.Pixel(0, 5), 0xFF000000u);
    ASSERT_EQ(Window.ChangedRects.size(), 1u);
    EXPECT_EQ(Window.ChangedRects[0], (TRect{0, 0, 10, 5}));
}

TEST_F(TPresentation, BltOntoThePrimaryStretchesAndConvertsSixteenBitPixels) {
    CreateDirectDraw(TDisplayFormat::Rgb565);
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(2, 1);
    WritePixel(back.Get(), 0, 0, 0xF800);
    WritePixel(back.Get(), 1, 0, 0x07FF);
    const TRect onScreen{100, 50, 104, 52};
    ASSERT_EQ(primary->Blt(&onScreen, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(Window.Pixel(0, y), 0xFFFF0000u);
        EXPECT_EQ(Window.Pixel(1, y), 0xFFFF0000u);
        EXPECT_EQ(Window.Pixel(2, y), 0xFF00FFFFu);
        EXPECT_EQ(Window.Pixel(3, y), 0xFF00FFFFu);
    }
    EXPECT_EQ(Window.Pixel(4, 0), 0xFF000000u);
}

TEST_F(TPresentation, ACopyOutsideTheWindowShowsNothingAndSucceeds) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(4, 4);
    const TRect away{0, 0, 4, 4};
    EXPECT_EQ(primary->Blt(&away, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_TRUE(Window.ChangedRects.empty());
    const TRect absurd{-2000000000, 0, 2000000000, 10};
    EXPECT_EQ(primary->Blt(&absurd, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_INVALIDRECT);
}

TEST_F(TPresentation, ThePrimaryNeedsAWindowAndTakesNoBltFast) {
    ASSERT_EQ(CreateDirectDraw7(&DirectDrawCreateEx, DirectDraw), DD_OK);
    ASSERT_EQ(DirectDraw->SetCooperativeLevel(nullptr, DDSCL_NORMAL), DD_OK);
    TComPtr<IDirectDrawSurface7> primary = CreatePrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(4, 4);
    EXPECT_EQ(primary->Blt(nullptr, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_NOHWND);
    EXPECT_EQ(primary->BltFast(0, 0, back.Get(), nullptr, 0), DDERR_UNSUPPORTED);
    TComPtr<IDirectDrawClipper> clipper;
    ASSERT_EQ(DirectDraw->CreateClipper(0, clipper.Receive(), nullptr), DD_OK);
    EXPECT_EQ(clipper->SetHWnd(1, &Window), DDERR_INVALIDPARAMS);
    ASSERT_EQ(clipper->SetHWnd(0, &Window), DD_OK);
    ASSERT_EQ(primary->SetClipper(clipper.Get()), DD_OK);
    EXPECT_EQ(primary->BltFast(0, 0, back.Get(), nullptr, 0), DDERR_BLTFASTCANTCLIP);
    EXPECT_EQ(back->SetClipper(clipper.Get()), DDERR_UNSUPPORTED);
    TDDBltFx effects;
    effects.FillColor = 0x0000FF;
    const TRect client{100, 50, 140, 80};
    ASSERT_EQ(primary->Blt(&client, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
    EXPECT_EQ(Window.Pixel(39, 29), 0xFF0000FFu);
}
