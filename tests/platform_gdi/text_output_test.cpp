/*
 * Tests font creation and TextOutA drawing onto TTestTarget memory in each drawable format.
 * StatusFont builds the 8-point bold font the tests draw with, and ChangedPixels counts and bounds
 * every pixel that differs from a background colour. The TextOutput fixture fills a 200 by 30
 * target with Face, selects the font and sets blue text in SetUp. The tests check that glyphs land
 * near their position, that opaque mode paints a background cell, that off-target or empty text
 * changes nothing, and that 32-bit drawing keeps the unused byte zero.
 */
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "gdi/fonts.h"
#include "gdi/qt_gui.h"
#include "test_target.h"

#include <QFontInfo>
#include <QRawFont>
#include <gtest/gtest.h>
#include <limits>

namespace {

const TColorRef Face = Rgb(240, 240, 240);
const TColorRef Blue = Rgb(0, 0, 255);

TFont StatusFont() {
    return CreateFontA(PointsToFontHeight(8), FW_BOLD, "Comic Sans MS");
}

struct TChange {
    int Count = 0;
    // The extremes start out of range, so the first changed pixel sets all four bounds through min
    // and max. With Count 0 they stay at these values.
    int Left = 1 << 30, Top = 1 << 30, Right = -1, Bottom = -1;
};

TChange ChangedPixels(TTestTarget& target, TColorRef before) {
    TChange change;
    for (int y = 0; y < target.Dc.Target.Height; ++y)
        for (int x = 0; x < target.Dc.Target.Width; ++x)
            if (GetPixel(&target.Dc, x, y) != before) {
                ++change.Count;
                change.Left = std::min(change.Left, x);
                change.Top = std::min(change.Top, y);
                change.Right = std::max(change.Right, x);
                change.Bottom = std::max(change.Bottom, y);
            }
    return change;
}

} // namespace

TEST(Fonts, ConvertPointsAtNinetySixDotsPerInch) {
    // At 96 dots per inch, 8 points are 8 * 96 / 72 = 10.67 pixels, expected as 11. The height is
    // negative, and 12 points give exactly 16.
    EXPECT_EQ(PointsToFontHeight(8), -11);
    EXPECT_EQ(PointsToFontHeight(12), -16);
    EXPECT_EQ(PointsToFontHeight(0), 0);
}

TEST(Fonts, CutLongFaceNames) {
    const TFont font = CreateFontA(-11, FW_NORMAL, std::string(100, 'x').c_str());
    // Only LF_FACESIZE - 1 characters are kept, and a null name gives an empty one.
    EXPECT_EQ(std::string(font.FaceName), std::string(LF_FACESIZE - 1, 'x'));
    EXPECT_EQ(std::string(CreateFontA(0, 0, nullptr).FaceName), "");
}

// Without the bundled font, Qt mixes fonts within a Russian word.
TEST(Fonts, StandInForComicSansWithEveryRussianLetter) {
    // ASSERT stops the test here, since every later check depends on the bundled font being
    // installed.
    ASSERT_TRUE(InstallBundledFonts());
    const QFont font = QtFontOf(StatusFont());
    const QRawFont raw = QRawFont::fromFont(font);
    // The family is compared without regard to case, and its actual name is printed on failure.
    EXPECT_EQ(raw.familyName().compare("Balsamiq Sans", Qt::CaseInsensitive), 0)
        << raw.familyName().toStdString();
    EXPECT_EQ(QFontInfo(font).pixelSize(), 11);
    EXPECT_GE(raw.weight(), QFont::Bold);
    // A face name in lower case must resolve to the same family.
    const QFont lowerCase = QtFontOf(CreateFontA(-11, FW_NORMAL, "comic sans ms"));
    EXPECT_EQ(QRawFont::fromFont(lowerCase).familyName(), raw.familyName());
    const QString letters = QString::fromUtf8("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"
                                              "абвгдеёжзийклмнопрстуфхцчшщъыьэюя0123456789:.!");
    // Every Cyrillic letter, digit and punctuation mark listed must be in the raw font itself, and
    // a failure prints the code point.
    for (const QChar letter : letters)
        EXPECT_TRUE(raw.supportsCharacter(letter)) << int(letter.unicode());
}

class TextOutput : public testing::TestWithParam<TNamedFormat> {
protected:
    // Target is declared before Dc, so it is built first and Dc can point into it.
    TTestTarget Target{200, 30, GetParam().Format};
    TDeviceContext* Dc = &Target.Dc;

    void SetUp() override {
        FillRect(Dc, 0, 0, 200, 30, CreateSolidBrush(Face));
        SelectObject(Dc, StatusFont());
        SetTextColor(Dc, Blue);
    }
    // Corner (199,29) lies far from the text drawn at (10,5), so it shows Face as this format
    // stores it after rounding. Tests compare against this value rather than Face.
    TColorRef FaceHere() { return GetPixel(Dc, 199, 29); }
};

TEST_P(TextOutput, DrawsGlyphsWithoutBackgroundNearItsPosition) {
    SetBkMode(Dc, TRANSPARENT);
    const TColorRef face = FaceHere();
    EXPECT_TRUE(TextOutA(Dc, 10, 5, "Ход: 12"));
    const TChange change = ChangedPixels(Target, face);
    EXPECT_GT(change.Count, 30);
    // The bounds allow one column of slack left of x = 10, 16 rows below y = 5 and 60 columns to
    // the right.
    EXPECT_GE(change.Left, 9);
    EXPECT_GE(change.Top, 5);
    EXPECT_LE(change.Bottom, 5 + 16);
    EXPECT_LE(change.Right, 10 + 60);
    int inked = 0; // at least half covered by the text colour
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x) {
            const TColorRef color = GetPixel(Dc, x, y);
            // A pixel counts when red and green are below 128 and blue is above 200, that is,
            // mostly the text colour.
            inked += GetRValue(color) < 128 && GetGValue(color) < 128 && GetBValue(color) > 200;
        }
    EXPECT_GT(inked, 20);
    EXPECT_TRUE(Target.GuardsIntact());
}

TEST_P(TextOutput, FillsTheCellForAnOpaqueBackground) {
    SetBkMode(Dc, OPAQUE);
    SetBkColor(Dc, Rgb(255, 255, 255));
    EXPECT_TRUE(TextOutA(Dc, 10, 5, "НИЧЬЯ!"));
    // Pixel (11,5) lies inside the text cell, so its red is the white background's 255. Pixel
    // (9,5), just left of the cell, keeps the face colour.
    const TColorRef white = GetPixel(Dc, 11, 5);
    EXPECT_EQ(GetRValue(white), 255);
    EXPECT_EQ(GetPixel(Dc, 9, 5), FaceHere());
}

TEST_P(TextOutput, LeavesEverythingElseAsItWas) {
    // Snapshot copies the whole buffer, guard bytes included, so the final comparison covers every
    // byte.
    const std::vector<std::uint8_t> before = Target.Snapshot();
    SetBkMode(Dc, TRANSPARENT);
    EXPECT_TRUE(TextOutA(Dc, 10, 5, ""));
    EXPECT_TRUE(TextOutA(Dc, 500, 5, "Ход"));
    EXPECT_TRUE(TextOutA(Dc, -500, -500, "Ход"));
    EXPECT_EQ(Target.Snapshot(), before);
    // Coordinates this far out, including the int limits, must be refused rather than drawn.
    for (const int far :
         {1 << 30, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_FALSE(TextOutA(Dc, far, 0, "Ход")) << far;
        EXPECT_FALSE(TextOutA(Dc, 0, far, "Ход")) << far;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TextOutput, testing::ValuesIn(DrawableFormats()),
                         [](const auto& info) { return info.param.Name; });

// Qt paints 32-bit pixels with 0xFF in the unused byte; the other drawing
// calls leave it 0, and a colour key compares whole words.
TEST(TextOutput32, KeepsTheUnusedByteOfEveryPixel) {
    TTestTarget target(120, 20, {32, 0xFF0000, 0x00FF00, 0x0000FF});
    // The top byte starts at zero. After drawing it must still be zero in every pixel, and at
    // least one pixel must have changed.
    target.FillRaw(0x00F0F0F0);
    SelectObject(&target.Dc, StatusFont());
    SetBkMode(&target.Dc, TRANSPARENT);
    EXPECT_TRUE(TextOutA(&target.Dc, 2, 2, "ВЫ СДАЛИСЬ!"));
    int changed = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 120; ++x) {
            EXPECT_EQ(target.Raw(x, y) >> 24, 0u) << x << "," << y;
            changed += target.Raw(x, y) != 0x00F0F0F0;
        }
    EXPECT_GT(changed, 0);
}
