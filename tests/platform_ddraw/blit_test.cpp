/*
 * Exercises the DirectDraw surface service set up by TServiceTest: BltFast and Blt copies, colour
 * fills, source colour keys and argument checks. The parameterised fixture repeats the same pixel
 * checks in five display formats, each with its own key, ink and background values. It uses a 4 by
 * 3 source and a 10 by 8 destination made in SetUp. The remaining tests use the default format,
 * and every test reads pixels back to see exactly which cells each call changed.
 */
#include "service_fixture.h"

#include <vector>

namespace {

// Three pixel values in one format's own encoding. They differ, so each read shows which of them
// landed.
struct TBlitFormat {
    TDisplayFormat Format;
    std::uint32_t Key;        // the transparent colour
    std::uint32_t Ink;        // a colour that is copied
    std::uint32_t Background; // what the destination holds
};

} // namespace

class TBlitsInEveryFormat : public TServiceTest, public ::testing::WithParamInterface<TBlitFormat> {
protected:
    void SetUp() override {
        TServiceTest::SetUp();
        CreateDirectDraw(GetParam().Format);
        // Source: key everywhere except an ink pixel at (1, 1) and (2, 0).
        Source = CreateOffscreen(4, 3);
        FillSurface(Source.Get(), GetParam().Key);
        WritePixel(Source.Get(), 1, 1, GetParam().Ink);
        WritePixel(Source.Get(), 2, 0, GetParam().Ink);
        Dest = CreateOffscreen(10, 8);
        FillSurface(Dest.Get(), GetParam().Background);
    }
    // Both surfaces are released before the base teardown runs, so neither is still held at that
    // point.
    void TearDown() override {
        Source.Reset();
        Dest.Reset();
        TServiceTest::TearDown();
    }

    TComPtr<IDirectDrawSurface7> Source;
    TComPtr<IDirectDrawSurface7> Dest;
};

TEST_P(TBlitsInEveryFormat, BltFastWithoutKeyCopiesEveryPixelOfTheSourceRectangle) {
    // Right and bottom are exclusive, so part is 2 by 2. Source (1,0) key, (2,0) ink, (1,1) ink
    // and (2,1) key land at (5,6), (6,6), (5,7) and (6,7), with the key copied like any colour
    // under NOCOLORKEY.
    const TRect part{1, 0, 3, 2};
    ASSERT_EQ(Dest->BltFast(5, 6, Source.Get(), &part, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT),
              DD_OK);
    EXPECT_EQ(ReadPixel(Dest.Get(), 5, 6), GetParam().Key);
    EXPECT_EQ(ReadPixel(Dest.Get(), 6, 6), GetParam().Ink);
    EXPECT_EQ(ReadPixel(Dest.Get(), 5, 7), GetParam().Ink);
    EXPECT_EQ(ReadPixel(Dest.Get(), 6, 7), GetParam().Key);
    EXPECT_EQ(ReadPixel(Dest.Get(), 4, 6), GetParam().Background);
    EXPECT_EQ(ReadPixel(Dest.Get(), 7, 6), GetParam().Background);
}

TEST_P(TBlitsInEveryFormat, BltFastWithTheSourceKeyLeavesTheDestinationUnderKeyPixels) {
    // Equal low and high values make a single key colour. A source-key blit must fail before
    // SetColorKey, and after it only the two ink pixels reach the 4 by 3 area at (2, 3).
    const TDDColorKey key{GetParam().Key, GetParam().Key};
    EXPECT_EQ(Dest->BltFast(0, 0, Source.Get(), nullptr, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT),
              DDERR_NOCOLORKEY);
    ASSERT_EQ(Source->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    ASSERT_EQ(Dest->BltFast(2, 3, Source.Get(), nullptr, DDBLTFAST_SRCCOLORKEY | DDBLTFAST_WAIT),
              DD_OK);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool ink = (x == 1 && y == 1) || (x == 2 && y == 0);
            EXPECT_EQ(ReadPixel(Dest.Get(), 2 + x, 3 + y),
                      ink ? GetParam().Ink : GetParam().Background)
                << x << "," << y;
        }
}

TEST_P(TBlitsInEveryFormat, FillsCoverExactlyTheRectangleInTheSurfaceFormat) {
    // Covers x 2..4 and y 1..2, so (5, 2), (2, 3) and (1, 1) lie just outside.
    const TRect rect{2, 1, 5, 3};
    FillSurface(Dest.Get(), GetParam().Ink, &rect);
    EXPECT_EQ(ReadPixel(Dest.Get(), 2, 1), GetParam().Ink);
    EXPECT_EQ(ReadPixel(Dest.Get(), 4, 2), GetParam().Ink);
    EXPECT_EQ(ReadPixel(Dest.Get(), 5, 2), GetParam().Background);
    EXPECT_EQ(ReadPixel(Dest.Get(), 2, 3), GetParam().Background);
    EXPECT_EQ(ReadPixel(Dest.Get(), 1, 1), GetParam().Background);
}

TEST_P(TBlitsInEveryFormat, BltStretchesBetweenSurfaces) {
    // The 2 by 1 source is stretched to 8 by 2, so each source pixel becomes a 4 by 2 block. Ink
    // fills the left half and key the right, copied because no key flag is set.
    const TRect from{1, 1, 3, 2}; // ink, key
    const TRect onto{0, 0, 8, 2};
    ASSERT_EQ(Dest->Blt(&onto, Source.Get(), &from, DDBLT_WAIT, nullptr), DD_OK);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 2; ++y)
            EXPECT_EQ(ReadPixel(Dest.Get(), x, y), x < 4 ? GetParam().Ink : GetParam().Key) << x;
    EXPECT_EQ(ReadPixel(Dest.Get(), 0, 2), GetParam().Background);
}

// FormatCaseName names each instance after its format.
INSTANTIATE_TEST_SUITE_P(
    EveryDisplayFormat, TBlitsInEveryFormat,
    ::testing::Values(TBlitFormat{TDisplayFormat::Palettized8, 0x12, 0x34, 0x56},
                      TBlitFormat{TDisplayFormat::Rgb565, 0xF800, 0x07E0, 0x001F},
                      TBlitFormat{TDisplayFormat::Rgb555, 0x7C00, 0x03E0, 0x001F},
                      TBlitFormat{TDisplayFormat::Rgb888, 0xFF0000, 0x00FF00, 0x0000FF},
                      TBlitFormat{TDisplayFormat::Xrgb8888, 0xFF0000, 0x00FF00, 0x0000FF}),
    FormatCaseName<TBlitFormat>);

using TBlits = TServiceTest;

TEST_F(TBlits, TheKeyComparesColourBitsOnlyNotTheUnusedByte) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> source = CreateOffscreen(2, 1);
    TComPtr<IDirectDrawSurface7> dest = CreateOffscreen(2, 1);
    FillSurface(dest.Get(), 0x123456);
    // Pixel 0 differs from the key only in its top byte and is still skipped, so the key match
    // ignores that byte. Pixel 1 does not match and is copied with its top byte intact.
    WritePixel(source.Get(), 0, 0, 0xFFFF0000); // red as drawing code leaves it
    WritePixel(source.Get(), 1, 0, 0xFF00FF00);
    const TDDColorKey red{0x00FF0000, 0x00FF0000};
    ASSERT_EQ(source->SetColorKey(DDCKEY_SRCBLT, &red), DD_OK);
    ASSERT_EQ(dest->BltFast(0, 0, source.Get(), nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK);
    EXPECT_EQ(ReadPixel(dest.Get(), 0, 0), 0x123456u);
    EXPECT_EQ(ReadPixel(dest.Get(), 1, 0), 0xFF00FF00u);
}

TEST_F(TBlits, ACopyWithinOneSurfaceReadsTheSourceBeforeWritingOverIt) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> surface = CreateOffscreen(6, 1);
    for (int x = 0; x < 6; ++x)
        WritePixel(surface.Get(), x, 0, static_cast<std::uint32_t>(x + 1));
    const TRect first{0, 0, 4, 1};
    // Pixels 1..6 are laid down, then the first four are copied two places right, over themselves.
    // Reading everything before writing gives 1 2 1 2 3 4, whereas writing pixel by pixel from the
    // left would give 1 2 1 2 1 2.
    ASSERT_EQ(surface->BltFast(2, 0, surface.Get(), &first, DDBLTFAST_WAIT), DD_OK);
    const std::vector<std::uint32_t> expected{1, 2, 1, 2, 3, 4};
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(ReadPixel(surface.Get(), x, 0), expected[static_cast<std::size_t>(x)]) << x;
}

TEST_F(TBlits, BadArgumentsAreRefusedAndChangeNothing) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> source = CreateOffscreen(4, 4);
    TComPtr<IDirectDrawSurface7> dest = CreateOffscreen(8, 8);
    FillSurface(source.Get(), 0xAA);
    FillSurface(dest.Get(), 0x55);
    const TRect outside{2, 2, 5, 4};
    const TRect inverted{3, 0, 1, 2};
    const TRect empty{1, 1, 1, 3};
    TDDBltFx shortEffects;
    shortEffects.Size = 64;
    // An address just past dest's object, which is not a surface the service created.
    IDirectDrawSurface7* stranger = reinterpret_cast<IDirectDrawSurface7*>(dest.Get() + 1);
    struct TCase {
        const char* Name;
        THResult Result;
        THResult Expected;
    };
    // Every call runs while the array is built, in order, and the results are checked afterwards.
    // For example, a 4-wide source at x 5 on an 8-wide destination would end at 9, the empty rect
    // has zero width, and 0xFFFFFFFF stands for a negative x.
    const TCase cases[] = {
        {"BltFast without source", dest->BltFast(0, 0, nullptr, nullptr, 0), DDERR_INVALIDPARAMS},
        {"BltFast unknown flag", dest->BltFast(0, 0, source.Get(), nullptr, 0x4),
         DDERR_INVALIDPARAMS},
        {"BltFast source rect outside", dest->BltFast(0, 0, source.Get(), &outside, 0),
         DDERR_INVALIDRECT},
        {"BltFast inverted rect", dest->BltFast(0, 0, source.Get(), &inverted, 0),
         DDERR_INVALIDRECT},
        {"BltFast empty rect", dest->BltFast(0, 0, source.Get(), &empty, 0), DDERR_INVALIDRECT},
        {"BltFast past the right", dest->BltFast(5, 0, source.Get(), nullptr, 0),
         DDERR_INVALIDRECT},
        {"BltFast at a negative point", dest->BltFast(0xFFFFFFFFu, 0, source.Get(), nullptr, 0),
         DDERR_INVALIDRECT},
        {"BltFast from no surface of ours", dest->BltFast(0, 0, stranger, nullptr, 0),
         DDERR_INVALIDOBJECT},
        {"Blt dest rect outside", dest->Blt(&inverted, source.Get(), nullptr, 0, nullptr),
         DDERR_INVALIDRECT},
        {"Blt unknown flag", dest->Blt(nullptr, source.Get(), nullptr, 0x2, nullptr),
         DDERR_INVALIDPARAMS},
        {"fill without effects", dest->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, nullptr),
         DDERR_INVALIDPARAMS},
        {"fill with short effects",
         dest->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &shortEffects), DDERR_INVALIDPARAMS},
        {"Blt without source", dest->Blt(nullptr, nullptr, nullptr, DDBLT_WAIT, nullptr),
         DDERR_INVALIDPARAMS},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(c.Result, c.Expected) << c.Name;
    // No refused call may have written to the destination.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(ReadPixel(dest.Get(), x, y), 0x55u) << x << "," << y;
}

TEST_F(TBlits, AColourKeyRangeNeedsColorSpaceAndCanBeRemoved) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> source = CreateOffscreen(3, 1);
    TComPtr<IDirectDrawSurface7> dest = CreateOffscreen(3, 1);
    for (int x = 0; x < 3; ++x)
        WritePixel(source.Get(), x, 0, static_cast<std::uint32_t>(10 + x));
    // With DDCKEY_COLORSPACE the key is a range. Source pixels 10 and 11 fall within 10..11 and
    // are skipped, leaving the fresh destination's 0, while 12 is copied.
    const TDDColorKey range{10, 11};
    ASSERT_EQ(source->SetColorKey(DDCKEY_SRCBLT | DDCKEY_COLORSPACE, &range), DD_OK);
    ASSERT_EQ(dest->BltFast(0, 0, source.Get(), nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK);
    EXPECT_EQ(ReadPixel(dest.Get(), 0, 0), 0u);
    EXPECT_EQ(ReadPixel(dest.Get(), 1, 0), 0u);
    EXPECT_EQ(ReadPixel(dest.Get(), 2, 0), 12u);
    // Passing a null key removes it, after which a source-key blit fails again. The unknown flag
    // 0x2 is refused.
    EXPECT_EQ(source->SetColorKey(DDCKEY_SRCBLT, nullptr), DD_OK);
    EXPECT_EQ(dest->BltFast(0, 0, source.Get(), nullptr, DDBLTFAST_SRCCOLORKEY), DDERR_NOCOLORKEY);
    EXPECT_EQ(source->SetColorKey(0x2, &range), DDERR_INVALIDPARAMS);
}
