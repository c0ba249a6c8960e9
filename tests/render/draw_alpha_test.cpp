/*
 * Tests DrawAlpha, which blends 32-bit premultiplied bitmaps or TAlphaSheet objects onto the back
 * buffer of a fixture display in 16-, 24-, 32-bit or palettized formats. Single-pixel cases pin
 * exact results. Larger cases compare a rectangle with its pixels drawn one at a time, and a sheet
 * with its bitmap, so row, column and pitch handling must match the one-pixel path. The remaining
 * tests pin the answer to each refusal: null or unusable sources, rectangles outside the bitmap or
 * back buffer, failed locks and refused unlocks, and they check that refused draws leave the
 * pixels alone.
 */
#include "alpha_sheet.h"
#include "pixel_format.h"
#include "render_fixture.h"

namespace {

// Dest and Blended are raw pixels in the display's own format, so a 16-bit case holds packed
// fields; 0xFFFF is white in 565, for example.
struct TBlendCase {
    const char* Name;
    TDisplayFormat Format;
    std::uint32_t Dest;   // raw back-buffer pixel before
    std::uint32_t Source; // premultiplied word: alpha, red, green, blue
    std::uint32_t Blended;
};

class TDrawAlphaPixel : public TRenderTest, public ::testing::WithParamInterface<TBlendCase> {};

// Only pixel 2, 1 of the 4 by 3 buffer is prepared and read, so a blend landing on another pixel
// leaves it unchanged and fails the check.
TEST_P(TDrawAlphaPixel, BlendsOneSourceWordOntoTheBackBuffer) {
    CreateDisplay(GetParam().Format, 4, 3);
    WritePixel(BackBuffer(), 2, 1, GetParam().Dest);
    const TBitmapPtr bitmap = MakeBitmap(1, 1, 32, {GetParam().Source});

    EXPECT_EQ(Display.DrawAlpha(2, 1, bitmap.get(), nullptr), DD_OK);
    EXPECT_EQ(ReadPixel(BackBuffer(), 2, 1), GetParam().Blended);
}

// At full alpha, 0x80 becomes 16 in a five-bit field and 32 in the six-bit one. That gives 16 <<
// 11 | 32 << 5 | 16 = 0x8410 in 565, and 16 << 10 | 16 << 5 | 16 = 0x4210 in 555.
INSTANTIATE_TEST_SUITE_P(
    Cases, TDrawAlphaPixel,
    ::testing::Values(
        // 200 x 127 / 256 + 64 = 163; the unused byte always ends up 0.
        TBlendCase{"HalfOver32", TDisplayFormat::Xrgb8888, 0xFFC8C8C8, 0x80404040, 0x00A3A3A3},
        TBlendCase{"HalfOver24", TDisplayFormat::Rgb888, 0xC8C8C8, 0x80404040, 0xA3A3A3},
        // Fields 23, 47, 23 and 23, 23, 23.
        TBlendCase{"HalfOverWhite565", TDisplayFormat::Rgb565, 0xFFFF, 0x80404040, 0xBDF7},
        TBlendCase{"HalfOverWhite555", TDisplayFormat::Rgb555, 0x7FFF, 0x80404040, 0x5EF7},
        TBlendCase{"OpaqueBlack565", TDisplayFormat::Rgb565, 0xFFFF, 0xFF000000, 0x0000},
        // An opaque source is copied exactly, at 16 bits cut to the fields.
        TBlendCase{"Opaque32", TDisplayFormat::Xrgb8888, 0x00123456, 0xFF654321, 0x00654321},
        TBlendCase{"Opaque24", TDisplayFormat::Rgb888, 0x123456, 0xFF654321, 0x654321},
        TBlendCase{"Opaque565", TDisplayFormat::Rgb565, 0x1234, 0xFF808080, 0x8410},
        TBlendCase{"Opaque555", TDisplayFormat::Rgb555, 0x1234, 0xFF808080, 0x4210},
        // Alpha 0 but not the zero word: 255/256 of the destination plus the colour.
        TBlendCase{"ClearBlue32", TDisplayFormat::Xrgb8888, 0x00FFFFFF, 0x00000001, 0x00FEFEFF},
        // The zero word leaves every bit as it was, the unused byte too.
        TBlendCase{"ZeroWord32", TDisplayFormat::Xrgb8888, 0xFF123456, 0, 0xFF123456},
        TBlendCase{"ZeroWord24", TDisplayFormat::Rgb888, 0x123456, 0, 0x123456},
        TBlendCase{"ZeroWord565", TDisplayFormat::Rgb565, 0x1234, 0, 0x1234},
        TBlendCase{"ZeroWord555", TDisplayFormat::Rgb555, 0xF234, 0, 0xF234}),
    [](const auto& info) { return std::string(info.param.Name); });

using TDrawAlpha = TRenderTest;

// A piece of a source with soft edges, transparent words and opaque ones.
std::vector<std::uint32_t> SpriteWords(int count) {
    // Word i has alpha i x 37 mod 256, red and blue of alpha x (i mod 5) / 4, and green making up
    // the rest, so no channel exceeds the alpha. Every seventh word, starting with i = 0, is the
    // zero word. For i = 3: alpha 111, channel 83, green 28, giving word 0x6F531C53.
    std::vector<std::uint32_t> words;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t alpha = std::uint32_t(i * 37 % 256);
        const std::uint32_t channel = alpha * std::uint32_t(i % 5) / 4;
        words.push_back(
            i % 7 == 0 ? 0 : alpha << 24 | channel << 16 | (alpha - channel) << 8 | channel);
    }
    return words;
}

// Blending a rectangle must equal blending each of its pixels on its own, and
// change nothing outside: rows and columns land where they belong, whatever
// the pitch.
TEST_F(TDrawAlpha, ARectangleBlendsLikeItsPixelsOneByOne) {
    // Each format gets its own 13 by 7 display, replacing the previous one.
    for (const TDisplayFormat format : {TDisplayFormat::Rgb565, TDisplayFormat::Rgb555,
                                        TDisplayFormat::Rgb888, TDisplayFormat::Xrgb8888}) {
        SCOPED_TRACE(DisplayFormatName(format));
        CreateDisplay(format, 13, 7);
        const TBitmapPtr bitmap = MakeBitmap(9, 6, 32, SpriteWords(54));
        // Pixels get values that vary from one to the next, from the multiplied index cut to 24
        // bits, so a blend written to the wrong place shows up in the comparison.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                WritePixel(BackBuffer(), x, y, std::uint32_t(0x9E3779B9u * (y * 13 + x + 1)) >> 8);
        const TPixelGrid before = ReadPixels(BackBuffer());

        // Source columns 2 to 6 and rows 1 to 4 land at columns 6 to 10 and rows 2 to 5, the
        // bounds the check below uses.
        const TRect rect{2, 1, 7, 5};
        ASSERT_EQ(Display.DrawAlpha(6, 2, bitmap.get(), &rect), DD_OK);
        const TPixelGrid whole = ReadPixels(BackBuffer());

        // The buffer goes back to its starting pixels so the one-pixel draws blend onto the same
        // destination.
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                WritePixel(BackBuffer(), x, y, before.At(x, y));
        // Each pixel of the rectangle is drawn alone, from source 2 + column, 1 + row to
        // destination 6 + column, 2 + row.
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 5; ++column) {
                const TRect pixel{2 + column, 1 + row, 3 + column, 2 + row};
                ASSERT_EQ(Display.DrawAlpha(6 + column, 2 + row, bitmap.get(), &pixel), DD_OK);
            }
        // Equal grids mean the rectangle path found each row's start and stepped by the pitch
        // exactly as the one-pixel path did.
        EXPECT_EQ(whole, ReadPixels(BackBuffer()));
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 13; ++x)
                if (x < 6 || x >= 11 || y < 2 || y >= 6) {
                    EXPECT_EQ(whole.At(x, y), before.At(x, y)) << x << ", " << y;
                }
        // Without this check, a DrawAlpha that wrote nothing would pass every check above.
        EXPECT_NE(whole, before);
    }
}

// A sheet, whether prepared for the back buffer's format, for another one or
// for none, draws exactly what its bitmap draws.
TEST_F(TDrawAlpha, ASheetDrawsWhatItsBitmapDraws) {
    // Rgb555 serves as the other format; for the Rgb555 display it is the same as its own.
    const TDDPixelFormat other = DisplayPixelFormat(TDisplayFormat::Rgb555);
    for (const TDisplayFormat format : {TDisplayFormat::Rgb565, TDisplayFormat::Rgb555,
                                        TDisplayFormat::Rgb888, TDisplayFormat::Xrgb8888}) {
        SCOPED_TRACE(DisplayFormatName(format));
        const TDDPixelFormat own = DisplayPixelFormat(format);
        // Each sheet is prepared for the back buffer's format, for Rgb555, or not at all, and all
        // three must give the bitmap's result.
        for (const TDDPixelFormat* prepared :
             {&own, &other, static_cast<const TDDPixelFormat*>(nullptr)}) {
            CreateDisplay(format, 13, 7);
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 13; ++x)
                    WritePixel(BackBuffer(), x, y,
                               std::uint32_t(0x9E3779B9u * (y * 13 + x + 1)) >> 8);
            const TPixelGrid before = ReadPixels(BackBuffer());
            const TBitmapPtr bitmap = MakeBitmap(9, 6, 32, SpriteWords(54));
            const TRect rect{1, 1, 9, 5};
            ASSERT_EQ(Display.DrawAlpha(3, 2, bitmap.get(), &rect), DD_OK);
            const TPixelGrid byBitmap = ReadPixels(BackBuffer());

            // The buffer is cleared and refilled with the same starting pixels before the sheet
            // draws.
            FillSurface(BackBuffer(), 0);
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 13; ++x)
                    WritePixel(BackBuffer(), x, y, before.At(x, y));
            // The sheet gets its own bitmap with the same words, so its result does not depend on
            // the bitmap drawn above.
            TAlphaSheet sheet(MakeBitmap(9, 6, 32, SpriteWords(54)));
            if (prepared)
                sheet.PrepareFor(*prepared);
            ASSERT_EQ(Display.DrawAlpha(3, 2, sheet, &rect), DD_OK);
            EXPECT_EQ(ReadPixels(BackBuffer()), byBitmap);
        }
    }
}

// On a palettized buffer, a sheet, even a default one, is answered AlphaNotDrawn and nothing
// changes. Yet a rectangle past the 2 by 2 sheet still gives E_INVALIDARG and an empty one S_OK,
// so the rectangle is judged before the format.
TEST_F(TDrawAlpha, ASheetAnswersWhatCannotBeDrawn) {
    CreateDisplay(TDisplayFormat::Palettized8, 4, 3);
    FillSurface(BackBuffer(), 0x2A);
    const TAlphaSheet sheet(MakeBitmap(2, 2, 32, {0xFF010203, 0x80404040, 0, 0xFFFFFFFF}));
    EXPECT_EQ(Display.DrawAlpha(1, 1, sheet, nullptr), AlphaNotDrawn);
    EXPECT_EQ(ReadPixels(BackBuffer()).Values, std::vector<std::uint32_t>(12, 0x2A));
    EXPECT_EQ(Display.DrawAlpha(1, 1, TAlphaSheet(), nullptr), AlphaNotDrawn);
    const TRect outside{1, 1, 3, 2};
    EXPECT_EQ(Display.DrawAlpha(0, 0, sheet, &outside), E_INVALIDARG);
    const TRect empty{1, 1, 1, 2};
    EXPECT_EQ(Display.DrawAlpha(0, 0, sheet, &empty), S_OK);
    EXPECT_FALSE(TAlphaSheet(MakeBitmap(2, 2, 24, {}))) << "only 32-bit bitmaps have alpha";
}

// A plain bitmap on the same buffer gets the same answer and leaves the 0x2A fill in all 12
// pixels.
TEST_F(TDrawAlpha, APalettizedBackBufferIsLeftUnlockedAndUntouched) {
    CreateDisplay(TDisplayFormat::Palettized8, 4, 3);
    FillSurface(BackBuffer(), 0x2A);
    const TBitmapPtr bitmap = MakeBitmap(2, 2, 32, {0xFF010203, 0x80404040, 0, 0xFFFFFFFF});

    EXPECT_EQ(Display.DrawAlpha(1, 1, bitmap.get(), nullptr), AlphaNotDrawn);
    EXPECT_EQ(ReadPixels(BackBuffer()).Values, std::vector<std::uint32_t>(12, 0x2A));
}

// Only the first Lock is armed to fail, so each empty rectangle answering S_OK shows it took no
// lock. The cases are zero width, zero height, right before left, bottom before top, and a width
// int cannot hold paired with zero height.
TEST_F(TDrawAlpha, AnEmptySourceRectangleDrawsNothingAndLocksNothing) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 4, 3);
    const TBitmapPtr bitmap = MakeBitmap(2, 2, 32, {});
    Control().FailCall(TDirectDrawOperation::Lock, 1, DDERR_SURFACEBUSY);

    for (const TRect rect : {TRect{0, 0, 0, 2}, TRect{0, 1, 2, 1}, TRect{2, 0, 1, 2},
                             TRect{0, 2, 2, 0}, TRect{-2147483647 - 1, 0, 2147483647, 0}})
        EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), &rect), S_OK);
    EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), nullptr), DDERR_SURFACEBUSY)
        << "the first lock comes only now";
}

// A null bitmap is answered AlphaNotDrawn even with no display, while a real bitmap first meets
// the missing back buffer and gets E_POINTER.
TEST_F(TDrawAlpha, AnswersWhatCannotBeDrawn) {
    const TBitmapPtr bitmap = MakeBitmap(2, 2, 32, {0xFF000000});
    EXPECT_EQ(Display.DrawAlpha(0, 0, nullptr, nullptr), AlphaNotDrawn);
    EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), nullptr), E_POINTER) << "no back buffer";

    CreateDisplay(TDisplayFormat::Xrgb8888, 4, 3);
    FillSurface(BackBuffer(), 0x777777);
    // On the 4-wide buffer, the 2 by 2 bitmap at x 3 would end at 5, at -1 it starts outside, and
    // at 2147483647 its right edge passes the int range; each is answered DDERR_INVALIDRECT.
    EXPECT_EQ(Display.DrawAlpha(3, 0, bitmap.get(), nullptr), DDERR_INVALIDRECT);
    EXPECT_EQ(Display.DrawAlpha(-1, 0, bitmap.get(), nullptr), DDERR_INVALIDRECT);
    EXPECT_EQ(Display.DrawAlpha(2147483647, 0, bitmap.get(), nullptr), DDERR_INVALIDRECT);
    // A failed Lock is answered with its own error, and the untouched 0x777777 fill shows nothing
    // was written.
    Control().FailCall(TDirectDrawOperation::Lock, 1, DDERR_SURFACELOST);
    EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), nullptr), DDERR_SURFACELOST);
    EXPECT_EQ(ReadPixels(BackBuffer()).Values, std::vector<std::uint32_t>(12, 0x777777));
}

// A back buffer left locked would refuse every later frame, so a refused
// Unlock is asked once more; only a second refusal is answered.
TEST_F(TDrawAlpha, AsksARefusedUnlockOnceMore) {
    const TBitmapPtr bitmap = MakeBitmap(1, 1, 32, {0xFF112233});
    for (const TDisplayFormat format : {TDisplayFormat::Xrgb8888, TDisplayFormat::Palettized8}) {
        CreateDisplay(format, 4, 3);
        const THResult drawn = format == TDisplayFormat::Palettized8 ? AlphaNotDrawn : DD_OK;
        // One refused Unlock is asked again and succeeds, so the draw's own answer stands and no
        // surface stays busy.
        Control().FailCall(TDirectDrawOperation::Unlock, 1, DDERR_SURFACELOST);
        EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), nullptr), drawn);
        EXPECT_EQ(Control().BusySurfaceCount(), 0);

        // With both Unlocks refused, DDERR_GENERIC replaces that answer and the back buffer stays
        // locked as one busy surface, in the palettized format as well.
        Control().FailCall(TDirectDrawOperation::Unlock, 1, DDERR_GENERIC);
        Control().FailCall(TDirectDrawOperation::Unlock, 2, DDERR_GENERIC);
        EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), nullptr), DDERR_GENERIC);
        EXPECT_EQ(Control().BusySurfaceCount(), 1);
    }
    // ReleaseDevice lets go even of a back buffer still locked.
    Display.ReleaseDevice();
    EXPECT_EQ(Control().BusySurfaceCount(), 0);
}

// The caller is trusted with the destination (the lock refuses what lies
// outside), but never made to read outside the bitmap.
TEST_F(TDrawAlpha, RefusesSourcesOutsideTheBitmapOrNotOf32Bits) {
    // Rectangles starting left of or above the 4 by 4 bitmap, ending past its right or bottom, or
    // starting at the least int are each answered E_INVALIDARG.
    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    const TBitmapPtr bitmap = MakeBitmap(4, 4, 32, {});
    for (const TRect rect : {TRect{-1, 0, 2, 2}, TRect{0, -1, 2, 2}, TRect{2, 0, 5, 2},
                             TRect{0, 3, 2, 5}, TRect{-2147483647 - 1, 0, 2, 1}})
        EXPECT_EQ(Display.DrawAlpha(0, 0, bitmap.get(), &rect), E_INVALIDARG);

    // A 24-bit bitmap has no alpha byte and gets the same refusal.
    const TBitmapPtr rgb = MakeBitmap(4, 4, 24, {});
    EXPECT_EQ(Display.DrawAlpha(0, 0, rgb.get(), nullptr), E_INVALIDARG);
}

} // namespace
