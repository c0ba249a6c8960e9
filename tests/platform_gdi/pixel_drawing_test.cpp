/*
 * Exercises SetPixel, GetPixel, FillRect and LineTo on TTestTarget memory in each drawable format,
 * then checks that the target's guard bytes are intact after edge cases. Picture draws which
 * pixels hold a colour as strings, so a whole shape is compared in one assertion. The PixelFormats
 * tests check the raw encoding for each mask layout, and the refusals on palettized memory,
 * missing memory and a pitch too short for a row.
 */
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "test_target.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>
#include <limits>

namespace {

class PixelDrawing : public testing::TestWithParam<TNamedFormat> {
protected:
    TTestTarget Target{6, 4, GetParam().Format};
    // Members are initialised in declaration order, so Target exists before Dc takes its address.
    TDeviceContext* Dc = &Target.Dc;

    // Which pixels hold the colour, as rows of '#' and '.'.
    std::vector<std::string> Picture(TColorRef color) {
        std::vector<std::string> rows;
        for (int y = 0; y < Dc->Target.Height; ++y) {
            rows.emplace_back();
            for (int x = 0; x < Dc->Target.Width; ++x)
                rows.back() += GetPixel(Dc, x, y) == color ? '#' : '.';
        }
        return rows;
    }
};

const TColorRef White = Rgb(255, 255, 255);

} // namespace

TEST_P(PixelDrawing, KeepsPureColoursExactThroughSetAndGet) {
    // Channels that are fully on or fully off survive the rounding of every format.
    for (const TColorRef color : {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255), White, 0u}) {
        EXPECT_EQ(SetPixel(Dc, 2, 1, color), color);
        EXPECT_EQ(GetPixel(Dc, 2, 1), color);
    }
    EXPECT_TRUE(Target.GuardsIntact());
}

TEST_P(PixelDrawing, AnswersTheRoundedColourAndWritesItBackUnchanged) {
    // SetPixel returns the colour as the format stores it, after rounding. Writing that colour
    // again must give exactly the same raw bits.
    const TColorRef set = SetPixel(Dc, 0, 0, Rgb(200, 100, 50));
    EXPECT_EQ(GetPixel(Dc, 0, 0), set);
    const std::uint32_t raw = Target.Raw(0, 0);
    SetPixel(Dc, 1, 0, GetPixel(Dc, 0, 0));
    EXPECT_EQ(Target.Raw(1, 0), raw); // what a colour key lookup relies on
}

TEST_P(PixelDrawing, RefusesPixelsOutsideTheTarget) {
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {6, 0}, {0, 4}, {1 << 30, 1 << 30}}) {
        EXPECT_EQ(SetPixel(Dc, x, y, White), CLR_INVALID);
        EXPECT_EQ(GetPixel(Dc, x, y), CLR_INVALID);
    }
    EXPECT_TRUE(Target.GuardsIntact());
}

TEST_P(PixelDrawing, FillsRectanglesWithoutRightAndBottomEdgesClipped) {
    // Right and bottom are exclusive. So (1,1,3,3) covers x 1-2 and y 1-2, the rectangles that run
    // off the target are clipped to one corner pixel each, and (4,0,4,4) has zero width.
    EXPECT_TRUE(FillRect(Dc, 1, 1, 3, 3, CreateSolidBrush(White)));
    EXPECT_TRUE(FillRect(Dc, -5, -5, 1, 1, CreateSolidBrush(White)));
    EXPECT_TRUE(FillRect(Dc, 5, 3, 100, 100, CreateSolidBrush(White)));
    EXPECT_TRUE(FillRect(Dc, 4, 0, 4, 4, CreateSolidBrush(White))); // empty
    EXPECT_EQ(Picture(White), (std::vector<std::string>{"#.....", ".##...", ".##...", ".....#"}));
    EXPECT_TRUE(Target.GuardsIntact());
}

TEST_P(PixelDrawing, DrawsLinesWithoutTheirEndPoint) {
    SelectObject(Dc, CreatePen(PS_SOLID, 1, White));
    MoveToEx(Dc, 0, 0);
    EXPECT_TRUE(LineTo(Dc, 4, 0));
    EXPECT_TRUE(LineTo(Dc, 4, 3)); // goes on from where the last one ended
    MoveToEx(Dc, 0, 3);
    EXPECT_TRUE(LineTo(Dc, 3, 0)); // diagonal upwards
    // The end point of each line is left out. The second line starts at (4, 0), which the first
    // line did not draw. The diagonal covers (0,3), (1,2) and (2,1).
    EXPECT_EQ(Picture(White), (std::vector<std::string>{"#####.", "..#.#.", ".#..#.", "#....."}));
}

TEST_P(PixelDrawing, ClipsLinesThatLeaveTheTarget) {
    // A pen of width 0 still draws one pixel.
    SelectObject(Dc, CreatePen(PS_SOLID, 0, White));
    MoveToEx(Dc, -1000000, 1);
    EXPECT_TRUE(LineTo(Dc, 1000000, 1));
    MoveToEx(Dc, 5, -10);
    EXPECT_TRUE(LineTo(Dc, 5, 100));
    MoveToEx(Dc, 1 << 30, 0); // beyond any sane coordinate
    // A start point this far out makes LineTo fail and draw nothing.
    EXPECT_FALSE(LineTo(Dc, 0, 0));
    EXPECT_EQ(Picture(White), (std::vector<std::string>{".....#", "######", ".....#", ".....#"}));
    EXPECT_TRUE(Target.GuardsIntact());
}

TEST_P(PixelDrawing, MovesWithoutDrawingForTheNullPen) {
    SelectObject(Dc, CreatePen(PS_NULL, 1, White));
    MoveToEx(Dc, 0, 0);
    EXPECT_TRUE(LineTo(Dc, 5, 0));
    // The null pen still moves the current position to the end point.
    EXPECT_EQ(Dc->PenX, 5);
    EXPECT_EQ(Picture(White)[0], "......");
}

TEST_P(PixelDrawing, DrawsWidePensOnlyAroundTheLine) {
    TTestTarget big(20, 20, GetParam().Format);
    SelectObject(&big.Dc, CreatePen(PS_SOLID, 3, White));
    MoveToEx(&big.Dc, 5, 10);
    EXPECT_TRUE(LineTo(&big.Dc, 15, 10));
    EXPECT_EQ(GetPixel(&big.Dc, 10, 9), White);
    EXPECT_EQ(GetPixel(&big.Dc, 10, 11), White);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // Anything outside a few pixels of the line must stay raw 0. A width-3 pen reaches y 9
            // and 11.
            const bool far = y < 7 || y > 13 || x < 2 || x > 18;
            EXPECT_TRUE(!far || big.Raw(x, y) == 0) << x << "," << y;
        }
    EXPECT_TRUE(big.GuardsIntact());
}

TEST_P(PixelDrawing, FillsWithTheDesktopButtonFace) {
    const QColor face = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    const TColorRef expected =
        Rgb(std::uint8_t(face.red()), std::uint8_t(face.green()), std::uint8_t(face.blue()));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), expected);
    FillRect(Dc, 0, 0, 6, 4, GetSysColorBrush(COLOR_BTNFACE));
    TTestTarget reference(1, 1, GetParam().Format);
    // The fill must equal what SetPixel reports for the same colour in the same format, that is,
    // the colour after rounding.
    EXPECT_EQ(GetPixel(Dc, 5, 3), SetPixel(&reference.Dc, 0, 0, expected));
}

// A pen wider than any target covers the target around the line; its width
// must not overflow the area that is painted.
TEST_P(PixelDrawing, DrawsPensWiderThanAnyCoordinate) {
    // Both widths must cover all 6 x 4 pixels, INT_MAX included.
    for (const int width : {1 << 28, std::numeric_limits<int>::max()}) {
        Target.FillRaw(0);
        SelectObject(Dc, CreatePen(PS_SOLID, width, White));
        MoveToEx(Dc, 2, 1);
        EXPECT_TRUE(LineTo(Dc, 3, 2)) << width;
        EXPECT_EQ(Picture(White), std::vector<std::string>(4, "######")) << width;
        EXPECT_TRUE(Target.GuardsIntact());
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, PixelDrawing, testing::ValuesIn(DrawableFormats()),
                         [](const auto& info) { return info.param.Name; });

TEST(PixelFormats, WriteTheRawValuesOfEachFormat) {
    struct TCase {
        TPixelFormat Format;
        std::uint32_t Red, White;
    };
    const std::vector<TCase> cases = {
        {{16, 0xF800, 0x07E0, 0x001F}, 0xF800, 0xFFFF},
        {{16, 0x7C00, 0x03E0, 0x001F}, 0x7C00, 0x7FFF},
        {{16, 0, 0, 0}, 0x7C00, 0x7FFF}, // no masks: 5-5-5
        {{24, 0xFF0000, 0x00FF00, 0x0000FF}, 0xFF0000, 0xFFFFFF},
        {{32, 0xFF0000, 0x00FF00, 0x0000FF}, 0x00FF0000, 0x00FFFFFF}, // fourth byte 0
        {{32, 0x0000FF, 0x00FF00, 0xFF0000}, 0x000000FF, 0x00FFFFFF},
    };
    for (const TCase& c : cases) {
        TTestTarget target(2, 1, c.Format);
        SetPixel(&target.Dc, 0, 0, Rgb(255, 0, 0));
        SetPixel(&target.Dc, 1, 0, White);
        EXPECT_EQ(target.Raw(0, 0), c.Red) << c.Format.BitCount << " " << c.Format.RedMask;
        EXPECT_EQ(target.Raw(1, 0), c.White) << c.Format.BitCount << " " << c.Format.RedMask;
    }
}

TEST(PixelFormats, DrawNothingOnPalettizedOrMissingMemory) {
    // At 8 bits every drawing call is refused and the memory is left at 0.
    TTestTarget palettized(4, 4, {8, 0, 0, 0});
    EXPECT_EQ(SetPixel(&palettized.Dc, 0, 0, White), CLR_INVALID);
    EXPECT_EQ(GetPixel(&palettized.Dc, 0, 0), CLR_INVALID);
    EXPECT_FALSE(FillRect(&palettized.Dc, 0, 0, 4, 4, CreateSolidBrush(White)));
    EXPECT_FALSE(LineTo(&palettized.Dc, 3, 3));
    EXPECT_EQ(palettized.Raw(0, 0), 0u);
    TDeviceContext empty;
    EXPECT_EQ(GetPixel(&empty, 0, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(nullptr, 0, 0), CLR_INVALID);
    TTestTarget narrow(4, 1, {32, 0xFF0000, 0x00FF00, 0x0000FF});
    // A 4-pixel row at 32 bits needs 16 bytes.
    narrow.Dc.Target.Pitch = 8; // shorter than a row: refused, not overrun
    EXPECT_EQ(SetPixel(&narrow.Dc, 3, 0, White), CLR_INVALID);
}
