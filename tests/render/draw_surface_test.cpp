#include "gdi/color.h"
#include "render_fixture.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int BackWidth = 20;
constexpr int BackHeight = 16;
constexpr int SourceWidth = 8;
constexpr int SourceHeight = 6;
constexpr std::uint32_t Untouched = 0x00FF00FF;

// Every source pixel differs from every other and from Untouched.
std::uint32_t SourceValue(int x, int y) {
    return std::uint32_t(0x10000 + 0x100 * y + x);
}

// What the back buffer must hold after a copy of rect (the whole source when
// absent) to (x, y): each back-buffer pixel shows the source pixel that the
// unclipped copy would put there, when that pixel lies in both the rectangle
// and the source surface.
TPixelGrid Expected(std::int32_t x, std::int32_t y, const std::optional<TRect>& rect) {
    const TRect s = rect.value_or(TRect{0, 0, SourceWidth, SourceHeight});
    TPixelGrid grid{BackWidth, BackHeight, {}};
    for (int py = 0; py < BackHeight; ++py)
        for (int px = 0; px < BackWidth; ++px) {
            const std::int64_t sx = std::int64_t{px} - x + s.Left;
            const std::int64_t sy = std::int64_t{py} - y + s.Top;
            const bool inside = sx >= std::max(s.Left, 0) && sx < std::min(s.Right, SourceWidth) &&
                                sy >= std::max(s.Top, 0) && sy < std::min(s.Bottom, SourceHeight);
            grid.Values.push_back(inside ? SourceValue(int(sx), int(sy)) : Untouched);
        }
    return grid;
}

class TDrawSurface : public TRenderTest {
protected:
    void SetUp() override {
        TRenderTest::SetUp();
        CreateDisplay(TDisplayFormat::Xrgb8888, BackWidth, BackHeight);
        Source = MakeSurface(SourceWidth, SourceHeight);
        for (int y = 0; y < SourceHeight; ++y)
            for (int x = 0; x < SourceWidth; ++x)
                WritePixel(Source->GetInterface().Get(), x, y, SourceValue(x, y));
    }
    void TearDown() override {
        Source.reset();
        TRenderTest::TearDown();
    }

    void ExpectCopy(std::int32_t x, std::int32_t y, const std::optional<TRect>& rect) {
        FillSurface(BackBuffer(), Untouched);
        EXPECT_EQ(Display.DrawSurface(x, y, Source.get(), rect ? &*rect : nullptr), S_OK);
        EXPECT_EQ(ReadPixels(BackBuffer()), Expected(x, y, rect)) << "at " << x << ", " << y;
    }

    std::unique_ptr<TSurface> Source;
};

// Every position from wholly off one edge to wholly off the other, so every
// edge and corner of the back buffer cuts the copy.
TEST_F(TDrawSurface, ClipsTheWholeSourceAtEveryEdgeKeepingTheOffset) {
    for (int y = -SourceHeight - 1; y <= BackHeight + 1; ++y)
        for (int x = -SourceWidth - 1; x <= BackWidth + 1; ++x)
            ExpectCopy(x, y, std::nullopt);
}

TEST_F(TDrawSurface, ClipsASourceRectangleToTheSourceAndTheBackBuffer) {
    const TRect rects[] = {{2, 1, 5, 4},    {-3, -2, 4, 3},        {5, 3, 12, 10},
                           {-4, 0, 20, 6},  {7, 5, 8, 6},          {3, 3, 3, 5},
                           {5, 1, 2, 4},    {-10, -10, -2, -2},    {9, 0, 12, 6},
                           {0, -100, 8, 2}, {-2147483647, 0, 4, 6}};
    for (const TRect& rect : rects)
        for (const TPixelPoint at : {TPixelPoint{3, 2}, TPixelPoint{-2, -1}, TPixelPoint{17, 13}})
            ExpectCopy(at.X, at.Y, rect);
}

TEST_F(TDrawSurface, PositionsFarOffTheBackBufferDrawNothing) {
    for (const std::int32_t far : {-2147483647 - 1, 2147483647}) {
        ExpectCopy(far, 0, std::nullopt);
        ExpectCopy(0, far, std::nullopt);
    }
}

TEST_F(TDrawSurface, AColourKeyedSourceLeavesKeyPixelsOfTheBackBuffer) {
    ASSERT_EQ(Source->SetColorKey(Rgb(255, 0, 0)), S_OK);
    WritePixel(Source->GetInterface().Get(), 1, 0, 0xFF0000);
    WritePixel(Source->GetInterface().Get(), 2, 3, 0xFF0000);
    FillSurface(BackBuffer(), Untouched);

    ASSERT_EQ(Display.DrawSurface(4, 4, Source.get(), nullptr), S_OK);
    TPixelGrid expected = Expected(4, 4, std::nullopt);
    expected.Values[std::size_t(4 * BackWidth + 5)] = Untouched;
    expected.Values[std::size_t(7 * BackWidth + 6)] = Untouched;
    EXPECT_EQ(ReadPixels(BackBuffer()), expected);
}

class TColorKeyedBitmap : public TRenderTest,
                          public ::testing::WithParamInterface<TDisplayFormat> {};

// The eye overlay's way: a bitmap drawn onto a surface and keyed with a GDI
// colour, both converted to the display's format, must agree on the key in
// every format, or a keyed copy shows the key colour.
TEST_P(TColorKeyedBitmap, LeavesTheBackBufferWhereTheBitmapHasTheKeyColour) {
    CreateDisplay(GetParam(), 4, 2);
    std::unique_ptr<TSurface> overlay = MakeSurface(4, 1);
    const TBitmapPtr bitmap = MakeBitmap(4, 1, 24, {0xFF0000, 0x102030, 0xFF0000, 0xFFFFFF});
    ASSERT_EQ(overlay->CopyBitmap(bitmap.get(), 0, 0, 0, 0), S_OK);
    ASSERT_EQ(overlay->SetColorKey(Rgb(255, 0, 0)), S_OK);
    const TPixelGrid drawn = ReadPixels(overlay->GetInterface().Get());
    const std::uint32_t background = drawn.At(1, 0) ^ 0x1;
    FillSurface(BackBuffer(), background);

    ASSERT_EQ(Display.DrawSurface(0, 1, overlay.get(), nullptr), S_OK);
    const TPixelGrid shown = ReadPixels(BackBuffer());
    EXPECT_EQ(shown.At(0, 1), background);
    EXPECT_EQ(shown.At(1, 1), drawn.At(1, 0));
    EXPECT_EQ(shown.At(2, 1), background);
    EXPECT_EQ(shown.At(3, 1), drawn.At(3, 0));
    EXPECT_EQ(shown.At(0, 0), background);
}

INSTANTIATE_TEST_SUITE_P(Formats, TColorKeyedBitmap,
                         ::testing::Values(TDisplayFormat::Rgb565, TDisplayFormat::Rgb555,
                                           TDisplayFormat::Rgb888, TDisplayFormat::Xrgb8888),
                         [](const auto& info) { return DisplayFormatName(info.param); });

TEST_F(TDrawSurface, NeedsASourceAndABackBuffer) {
    EXPECT_EQ(Display.DrawSurface(0, 0, nullptr, nullptr), E_INVALIDARG);
    Display.ReleaseDevice();
    EXPECT_EQ(Display.DrawSurface(0, 0, Source.get(), nullptr), E_POINTER);
    EXPECT_EQ(Display.DrawSurface(-50, 0, Source.get(), nullptr), E_POINTER);
    EXPECT_EQ(Display.BlitToBackBuffer(0, 0, Source->GetInterface().Get(), nullptr, 0), E_POINTER);
}

TEST_F(TDrawSurface, BlitToBackBufferPassesItsArgumentsOn) {
    FillSurface(BackBuffer(), Untouched);
    const TRect rect{1, 1, 3, 2};
    EXPECT_EQ(Display.BlitToBackBuffer(5, 6, Source->GetInterface().Get(), &rect, DDBLTFAST_WAIT),
              DD_OK);
    EXPECT_EQ(ReadPixels(BackBuffer()), Expected(5, 6, rect));
    EXPECT_EQ(
        Display.BlitToBackBuffer(5, 6, Source->GetInterface().Get(), &rect, DDBLTFAST_SRCCOLORKEY),
        DDERR_NOCOLORKEY);
    EXPECT_EQ(Display.BlitToBackBuffer(-1, 6, Source->GetInterface().Get(), &rect, 0),
              DDERR_INVALIDRECT);
}

} // namespace
