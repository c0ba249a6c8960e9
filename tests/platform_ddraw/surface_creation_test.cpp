/*
 * Tests what CreateSurface accepts and refuses, and the error code given for each bad description.
 * It also checks that a cooperative level is needed and that only one primary may exist at a time.
 * It checks that surfaces take the display format, with a pitch that holds a row and rect locks
 * that point at the right byte. A FourCC surface made through the control describes itself but
 * refuses a context and blits either way.
 */
#include "service_fixture.h"

using TSurfaceCreation = TServiceTest;

TEST_F(TSurfaceCreation, RefusesBadDescriptionsWithTheMatchingCode) {
    CreateDirectDraw();
    // A valid 10 x 10 offscreen description; each case spoils one thing in a copy of it.
    TDDSurfaceDesc2 good;
    good.Flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    good.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
    good.Width = 10;
    good.Height = 10;
    struct TCase {
        const char* Name;
        void (*Spoil)(TDDSurfaceDesc2&);
        THResult Expected;
    };
    const TCase cases[] = {
        {"wrong size", [](TDDSurfaceDesc2& d) { d.Size = 120; }, DDERR_INVALIDPARAMS},
        {"unknown flag", [](TDDSurfaceDesc2& d) { d.Flags |= 0x80000000u; }, DDERR_INVALIDPARAMS},
        {"no width", [](TDDSurfaceDesc2& d) { d.Flags &= ~DDSD_WIDTH; }, DDERR_INVALIDPARAMS},
        {"zero height", [](TDDSurfaceDesc2& d) { d.Height = 0; }, DDERR_INVALIDPARAMS},
        {"too wide", [](TDDSurfaceDesc2& d) { d.Width = 100000; }, DDERR_TOOBIGSIZE},
        {"too many pixels",
         [](TDDSurfaceDesc2& d) {
             // 16384 x 16384 is 268,435,456 pixels.
             d.Width = 16384;
             d.Height = 16384;
         },
         DDERR_TOOBIGSIZE},
        {"unknown caps", [](TDDSurfaceDesc2& d) { d.Caps.Caps |= 0x1; }, DDERR_INVALIDCAPS},
        {"two memories",
         [](TDDSurfaceDesc2& d) { d.Caps.Caps |= DDSCAPS_VIDEOMEMORY | DDSCAPS_SYSTEMMEMORY; },
         DDERR_INVALIDCAPS},
        {"primary with a size", [](TDDSurfaceDesc2& d) { d.Caps.Caps = DDSCAPS_PRIMARYSURFACE; },
         DDERR_INVALIDPARAMS},
        {"another RGB format",
         [](TDDSurfaceDesc2& d) {
             // A 16-bit RGB format asked for on a 32-bit display.
             d.Flags |= DDSD_PIXELFORMAT;
             d.PixelFormat.Flags = DDPF_RGB;
             d.PixelFormat.RGBBitCount = 16;
         },
         DDERR_INVALIDPIXELFORMAT},
    };
    for (const TCase& c : cases) {
        TDDSurfaceDesc2 description = good;
        c.Spoil(description);
        // The out pointer starts non-null, so every refusal must be seen to clear it.
        IDirectDrawSurface7* surface = reinterpret_cast<IDirectDrawSurface7*>(1);
        EXPECT_EQ(DirectDraw->CreateSurface(&description, &surface, nullptr), c.Expected) << c.Name;
        EXPECT_EQ(surface, nullptr) << c.Name;
    }
    EXPECT_EQ(DirectDraw->CreateSurface(nullptr, nullptr, nullptr), DDERR_INVALIDPARAMS);
    // Nothing was created: only DirectDraw is alive.
    EXPECT_EQ(Control().LiveObjectCount(), 1);
}

TEST_F(TSurfaceCreation, NeedsTheCooperativeLevelAndOnlyOnePrimary) {
    ASSERT_EQ(CreateDirectDraw7(&DirectDrawCreateEx, DirectDraw), DD_OK);
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS;
    description.Caps.Caps = DDSCAPS_PRIMARYSURFACE;
    TComPtr<IDirectDrawSurface7> primary;
    // No cooperative level has been set yet.
    EXPECT_EQ(DirectDraw->CreateSurface(&description, primary.Receive(), nullptr),
              DDERR_NOCOOPERATIVELEVELSET);
    EXPECT_EQ(DirectDraw->SetCooperativeLevel(&Window, 0x11), DDERR_INVALIDPARAMS);
    ASSERT_EQ(DirectDraw->SetCooperativeLevel(&Window, DDSCL_NORMAL), DD_OK);
    ASSERT_EQ(DirectDraw->CreateSurface(&description, primary.Receive(), nullptr), DD_OK);
    TComPtr<IDirectDrawSurface7> second;
    EXPECT_EQ(DirectDraw->CreateSurface(&description, second.Receive(), nullptr),
              DDERR_PRIMARYSURFACEALREADYEXISTS);
    // Freeing the first primary makes room for a new one.
    primary.Reset();
    EXPECT_EQ(DirectDraw->CreateSurface(&description, second.Receive(), nullptr), DD_OK);
}

// The display format and the bit count and masks a surface must report in it; the palettized
// format has zero masks.
struct TFormatCase {
    TDisplayFormat Format;
    std::uint32_t BitCount;
    std::uint32_t Red, Green, Blue;
};

class TSurfaceFormats : public TServiceTest, public ::testing::WithParamInterface<TFormatCase> {};

TEST_P(TSurfaceFormats, DescriptionAndLockGiveTheDisplayFormatAndAPitchThatHoldsARow) {
    const TFormatCase& c = GetParam();
    CreateDirectDraw(c.Format);
    TComPtr<IDirectDrawSurface7> surface = CreateOffscreen(37, 5);
    TDDSurfaceDesc2 description;
    ASSERT_EQ(surface->GetSurfaceDesc(&description), DD_OK);
    EXPECT_EQ(description.Width, 37u);
    EXPECT_EQ(description.Height, 5u);
    EXPECT_EQ(description.PixelFormat.RGBBitCount, c.BitCount);
    EXPECT_EQ(description.PixelFormat.RedMask, c.Red);
    EXPECT_EQ(description.PixelFormat.GreenMask, c.Green);
    EXPECT_EQ(description.PixelFormat.BlueMask, c.Blue);
    EXPECT_EQ(description.PixelFormat.Flags & DDPF_FOURCC, 0u);
    EXPECT_EQ((description.PixelFormat.Flags & DDPF_PALETTEINDEXED8) != 0, c.BitCount == 8);
    // For 37 pixels at 24 bits the row needs 111 bytes, and being a multiple of 4 makes the pitch
    // at least 112.
    EXPECT_GE(description.Pitch, static_cast<std::int32_t>(37 * c.BitCount / 8));
    EXPECT_EQ(description.Pitch % 4, 0);
    EXPECT_TRUE(description.Caps.Caps & DDSCAPS_OFFSCREENPLAIN);

    TDDSurfaceDesc2 locked;
    const TRect rect{3, 2, 10, 4};
    ASSERT_EQ(surface->Lock(nullptr, &locked, DDLOCK_WAIT), DD_OK);
    // The address from a whole-surface lock is pixel (0, 0), the base for checking the rect lock.
    auto* origin = static_cast<std::uint8_t*>(locked.Surface);
    ASSERT_EQ(surface->Unlock(nullptr), DD_OK);
    ASSERT_EQ(surface->Lock(&rect, &locked, DDLOCK_WAIT), DD_OK);
    // A lock of rect (3, 2) points two rows and three pixels in, for example origin + 2 * Pitch +
    // 3 for 8 bits or + 9 for 24 bits.
    EXPECT_EQ(static_cast<std::uint8_t*>(locked.Surface),
              origin + 2 * locked.Pitch + 3 * static_cast<int>(c.BitCount / 8));
    EXPECT_EQ(locked.Pitch, description.Pitch);
    EXPECT_EQ(locked.PixelFormat, description.PixelFormat);
    EXPECT_EQ(surface->Unlock(&rect), DD_OK);
}

INSTANTIATE_TEST_SUITE_P(
    EveryDisplayFormat, TSurfaceFormats,
    ::testing::Values(TFormatCase{TDisplayFormat::Palettized8, 8, 0, 0, 0},
                      TFormatCase{TDisplayFormat::Rgb565, 16, 0xF800, 0x07E0, 0x001F},
                      TFormatCase{TDisplayFormat::Rgb555, 16, 0x7C00, 0x03E0, 0x001F},
                      TFormatCase{TDisplayFormat::Rgb888, 24, 0xFF0000, 0xFF00, 0xFF},
                      TFormatCase{TDisplayFormat::Xrgb8888, 32, 0xFF0000, 0xFF00, 0xFF}),
    FormatCaseName<TFormatCase>);

TEST_F(TSurfaceCreation, AFourCCSurfaceDescribesItselfAndRefusesDrawing) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> yuv;
    // The control makes a 16 x 16 surface with this FourCC code, which the description must hand
    // back unchanged.
    ASSERT_EQ(Control().CreateFourCCSurface(DirectDraw.Get(), 0x32595559, 16, 16, yuv.Receive()),
              DD_OK);
    TDDSurfaceDesc2 description;
    ASSERT_EQ(yuv->GetSurfaceDesc(&description), DD_OK);
    EXPECT_EQ(description.PixelFormat.Flags, DDPF_FOURCC);
    EXPECT_EQ(description.PixelFormat.FourCC, 0x32595559u);
    TDeviceContext* context = nullptr;
    EXPECT_EQ(yuv->GetDC(&context), DDERR_CANTCREATEDC);
    TComPtr<IDirectDrawSurface7> plain = CreateOffscreen(16, 16);
    // A blit is refused in either direction between the FourCC surface and an RGB one.
    EXPECT_EQ(plain->BltFast(0, 0, yuv.Get(), nullptr, DDBLTFAST_WAIT), DDERR_UNSUPPORTEDFORMAT);
    EXPECT_EQ(yuv->BltFast(0, 0, plain.Get(), nullptr, DDBLTFAST_WAIT), DDERR_UNSUPPORTEDFORMAT);
}
