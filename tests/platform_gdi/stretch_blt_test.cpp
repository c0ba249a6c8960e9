/*
 * Tests StretchBlt copying from a memory context over a numbered bitmap, either into a
 * TTestTarget's pixel memory or back into the same bitmap. TNumberedBitmap gives each source pixel
 * its own red value, and Origins turns destination pixels back into "xy" labels, so each expected
 * table shows which source pixel landed where. The cases cover colour conversion in every drawable
 * format, nearest-pixel stretching and mirroring, clipping on both sides, overlapping copies, raw
 * 32-bit copies and refused calls. Several tests also check that the target's guard bytes are
 * untouched.
 */
#include "gdi/bitmap.h"
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "test_target.h"

#include <gtest/gtest.h>

namespace {

// A memory context over a new bitmap whose pixels are numbered: pixel (x, y)
// has red x * 16 + y + 1, so every copied pixel tells where it came from.
class TNumberedBitmap {
public:
    // The bitmap is selected before painting because SetPixel draws through Dc. The +1 keeps every
    // label nonzero, so red 0 can mean untouched. For example, pixel (2,1) gets 2 * 16 + 1 + 1 =
    // 34. Labels stay unique only while y is below 16 and x * 16 + y + 1 is at most 255.
    TNumberedBitmap(int width, int height, int bitCount)
        : Bitmap(CreateBitmap(width, height, bitCount)), Dc(CreateCompatibleDC(nullptr)) {
        SelectObject(Dc, Bitmap.get());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                SetPixel(Dc, x, y, Numbered(x, y));
    }
    // Only the context is deleted here; the bitmap is left to Bitmap.
    ~TNumberedBitmap() { DeleteDC(Dc); }

    // Green and blue stay 0, so only the red channel carries the label.
    static TColorRef Numbered(int x, int y) { return Rgb(std::uint8_t(x * 16 + y + 1), 0, 0); }

    TBitmapPtr Bitmap;
    TDeviceContext* Dc;
};

// Where each destination pixel came from, "x,y" of the numbered source, or
// "-" when untouched (still black).
std::vector<std::string> Origins(TDeviceContext* dc) {
    std::vector<std::string> rows;
    for (int y = 0; y < dc->Target.Height; ++y) {
        std::string row;
        for (int x = 0; x < dc->Target.Width; ++x) {
            // Decoding reverses Numbered. Red 34 gives (33) / 16 = 2 and 33 % 16 = 1, printed as "
            // 21" with no separator between x and y.
            const int red = GetRValue(GetPixel(dc, x, y));
            row += red == 0 ? std::string(" -")
                            : " " + std::to_string((red - 1) / 16) + std::to_string((red - 1) % 16);
        }
        rows.push_back(row);
    }
    return rows;
}

// This is 32 bits per pixel with masks for red, green and blue only; the fourth byte has no mask.
const TPixelFormat Xrgb32{32, 0xFF0000, 0x00FF00, 0x0000FF};

} // namespace

class StretchBltFormats : public testing::TestWithParam<TNamedFormat> {};

// Pixel (2,1) is set to white to check that white survives every format exactly. Pixel (1,0) is
// compared with what SetPixel reports on a one-pixel target of the same format, which stands for
// the colour that format can hold, so lossy 16-bit formats still pass.
TEST_P(StretchBltFormats, CopiesABitmapOntoSurfaceMemoryConvertingColours) {
    TNumberedBitmap source(3, 2, 24);
    SetPixel(source.Dc, 2, 1, Rgb(255, 255, 255));
    TTestTarget target(3, 2, GetParam().Format);
    EXPECT_TRUE(StretchBlt(&target.Dc, 0, 0, 3, 2, source.Dc, 0, 0, 3, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(&target.Dc, 2, 1), Rgb(255, 255, 255));
    TTestTarget reference(1, 1, GetParam().Format);
    EXPECT_EQ(GetPixel(&target.Dc, 1, 0), SetPixel(&reference.Dc, 0, 0, GetPixel(source.Dc, 1, 0)));
    EXPECT_TRUE(target.GuardsIntact());
}

// Each instance is named after its format, for example Rgb565.
INSTANTIATE_TEST_SUITE_P(Formats, StretchBltFormats, testing::ValuesIn(DrawableFormats()),
                         [](const auto& info) { return info.param.Name; });

TEST(StretchBlt, StretchesShrinksAndMirrorsByNearestPixel) {
    struct TCase {
        std::string Name;
        int Width, Height, SourceX, SourceY, SourceWidth, SourceHeight;
        std::vector<std::string> Expected;
    };
    // Traces of nearest-pixel sampling. In "double", each of the 2 source columns fills 2
    // destination columns on both rows. In "halve", destination pixel 0 takes source (1,1) and
    // pixel 1 takes (3,1). "mirror" reverses columns 0 to 2. "flip" puts source row 1 on
    // destination row 0.
    const std::vector<TCase> cases = {
        {"double", 4, 2, 0, 0, 2, 1, {" 00 00 10 10", " 00 00 10 10"}},
        {"halve", 2, 1, 0, 0, 4, 2, {" 11 31 - -", " - - - -"}},
        {"mirror", -3, 1, 0, 0, 3, 1, {" 20 10 00 -", " - - - -"}},
        {"flip", 1, -2, 1, 0, 1, 2, {" 11 - - -", " 10 - - -"}},
    };
    for (const TCase& c : cases) {
        TNumberedBitmap source(4, 2, 24);
        TTestTarget target(4, 2, Xrgb32);
        // A negative extent starts the destination at its far edge. Width -3 gives x = 3, covering
        // columns 2 down to 0.
        const int x = c.Width < 0 ? -c.Width : 0;
        const int y = c.Height < 0 ? -c.Height : 0;
        EXPECT_TRUE(StretchBlt(&target.Dc, x, y, c.Width, c.Height, source.Dc, c.SourceX, c.SourceY,
                               c.SourceWidth, c.SourceHeight, SRCCOPY))
            << c.Name;
        EXPECT_EQ(Origins(&target.Dc), c.Expected) << c.Name;
    }
}

TEST(StretchBlt, ClipsBothSidesKeepingTheMatchingOffsets) {
    TNumberedBitmap source(3, 3, 24);
    TTestTarget target(3, 3, Xrgb32);
    // Destination starts above and left of the target: source offset follows.
    EXPECT_TRUE(StretchBlt(&target.Dc, -1, -1, 3, 3, source.Dc, 0, 0, 3, 3, SRCCOPY));
    EXPECT_EQ(Origins(&target.Dc), (std::vector<std::string>{" 11 21 -", " 12 22 -", " - - -"}));
    // Source partly outside its bitmap: those destination pixels stay.
    TTestTarget other(3, 3, Xrgb32);
    // Source row -1 and source column 3 lie outside the bitmap, so destination row 0 and column 2
    // stay black, and destination (0,1) takes source (1,0).
    EXPECT_TRUE(StretchBlt(&other.Dc, 0, 0, 3, 3, source.Dc, 1, -1, 3, 3, SRCCOPY));
    EXPECT_EQ(Origins(&other.Dc), (std::vector<std::string>{" - - -", " 10 20 -", " 11 21 -"}));
    EXPECT_TRUE(other.GuardsIntact());
}

TEST(StretchBlt, CopiesWithinOneBitmapAsIfFromACopy) {
    TNumberedBitmap image(4, 2, 32);
    // A shift right by one within the bitmap. Column 3 must read "20", not "00", so each pixel
    // comes from the unshifted image.
    EXPECT_TRUE(StretchBlt(image.Dc, 1, 0, 3, 2, image.Dc, 0, 0, 3, 2, SRCCOPY));
    EXPECT_EQ(Origins(image.Dc), (std::vector<std::string>{" 00 00 10 20", " 01 01 11 21"}));
    TNumberedBitmap down(1, 3, 24);
    // Shifting down by one: row 2 must read "01", the original row 1, not the copied "00".
    EXPECT_TRUE(StretchBlt(down.Dc, 0, 1, 1, 2, down.Dc, 0, 0, 1, 2, SRCCOPY));
    EXPECT_EQ(Origins(down.Dc), (std::vector<std::string>{" 00", " 00", " 01"}));
}

TEST(StretchBlt, CopiesEqualFormatsWordForWordFourthByteIncluded) {
    // GetObjectA fills info, whose Bits is written directly below as the bitmap's pixel bytes.
    TBitmapPtr sheet(CreateBitmap(2, 1, 32));
    TBitmapInfo info;
    GetObjectA(sheet.get(), info);
    const std::uint8_t word[] = {0x10, 0x20, 0x30, 0x80};
    std::copy(std::begin(word), std::end(word), info.Bits);
    TDeviceContext* dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, sheet.get());
    TTestTarget target(2, 1, Xrgb32);
    // Prefilling with all ones means every byte of the result must come from the source.
    target.FillRaw(0xFFFFFFFF);
    EXPECT_TRUE(StretchBlt(&target.Dc, 0, 0, 2, 1, dc, 0, 0, 2, 1, SRCCOPY));
    // The four source bytes read back as one word from low to high. The fourth byte, 0x80, is kept
    // even though Xrgb32 has no mask for it.
    EXPECT_EQ(target.Raw(0, 0), 0x80302010u);
    EXPECT_EQ(target.Raw(1, 0), 0u);
    DeleteDC(dc);
}

// Each call differs from a good one in one point: a raster operation other than SRCCOPY, zero
// width, a source context with no bitmap selected, a null source, an 8-bit target with no colour
// masks, or a destination far to the right. The final check shows none of them drew anything.
TEST(StretchBlt, RefusesWhatItCannotDo) {
    TNumberedBitmap source(2, 2, 24);
    TTestTarget target(2, 2, Xrgb32);
    TDeviceContext* empty = CreateCompatibleDC(nullptr);
    TTestTarget palettized(2, 2, {8, 0, 0, 0});
    const auto blt = [&](TDeviceContext* dest, TDeviceContext* from, int width, std::uint32_t rop,
                         int x = 0) {
        return StretchBlt(dest, x, 0, width, 2, from, 0, 0, 2, 2, rop);
    };
    EXPECT_FALSE(blt(&target.Dc, source.Dc, 2, 0x00EE0086)); // SRCPAINT
    EXPECT_FALSE(blt(&target.Dc, source.Dc, 0, SRCCOPY));
    EXPECT_FALSE(blt(&target.Dc, empty, 2, SRCCOPY));
    EXPECT_FALSE(blt(&target.Dc, nullptr, 2, SRCCOPY));
    EXPECT_FALSE(blt(&palettized.Dc, source.Dc, 2, SRCCOPY));
    EXPECT_FALSE(blt(&target.Dc, source.Dc, 2, SRCCOPY, 1 << 30));
    EXPECT_EQ(Origins(&target.Dc), (std::vector<std::string>{" - -", " - -"}));
    DeleteDC(empty);
}
