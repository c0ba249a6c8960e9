#include "eye_overlay.h"
#include "named_bitmap.h"
#include "piece_sheets.h"
#include "resource_files.h"
#include "sheet_geometry.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

struct TEyeCase {
    int Side;
    int Facing;
    int Scale;
};

void PrintTo(const TEyeCase& c, std::ostream* out) {
    *out << "side " << c.Side << " facing " << c.Facing << " at " << c.Scale << "x";
}

QImage ScaledSheet(const char* name, int scale) {
    return LoadSheet(QString::fromStdString(ScaledBitmapName(name, scale)) + ".bmp");
}

QRect ScaledRect(const QRect& rect, int scale) {
    return {rect.topLeft() * scale, rect.size() * scale};
}

// The committed overlay frame, and the resting sprite's pixels it lands on:
// the overlay is copied at the cell origin plus its offset, the 60 by 60
// frame 3 pixels up and left of the cell origin; all of it scale times
// larger at a scale.
struct TEyeFixture {
    int Scale;
    QImage Sheet = ScaledSheet("IDB_EYE", Scale);
    QImage Sprites = ScaledSheet("IDB_TUMBO1", Scale);
    int Size = EyeSize * Scale;

    QImage Overlay(int side, int facing, bool open) const {
        return Sheet.copy(
            ScaledRect(ToQRect(EyeFrame(side, open ? BlinkOpen : BlinkClosed, facing)), Scale));
    }
    QImage Covered(const QImage& sprites, int side, int facing) const {
        const QPoint at = FrameOrigin(RestingPose, side, facing) + EyeOffset(facing) -
                          ToQPoint(FrameOffsetInCell(RestingPose));
        return sprites.copy(ScaledRect(QRect(at, QSize(EyeSize, EyeSize)), Scale));
    }
};

bool Keyed(QRgb pixel) {
    return (pixel | 0xFF000000u) == EyeKeyColour;
}

// The resting frame as it looks with the overlay copied over it, key left out.
QImage WithOverlay(const QImage& frame, const QImage& overlay) {
    QImage result = frame;
    for (int y = 0; y < overlay.height(); ++y)
        for (int x = 0; x < overlay.width(); ++x)
            if (!Keyed(overlay.pixel(x, y)))
                result.setPixel(x, y, overlay.pixel(x, y) | 0xFF000000u);
    return result;
}

} // namespace

class EyeOverlay : public testing::TestWithParam<TEyeCase> {
protected:
    TEyeFixture Files{GetParam().Scale};
};

// Copied without blending over any background, the open eyes must give
// exactly what the compositor gave: the sprite there is opaque, so that is
// its own colour.
TEST_P(EyeOverlay, OpenFrameRepeatsTheOpaqueSpritePixels) {
    const auto [side, facing, scale] = GetParam();
    const QImage open = Files.Overlay(side, facing, true);
    const QImage covered = Files.Covered(Files.Sprites, side, facing);
    int eyePixels = 0;
    for (int y = 0; y < Files.Size; ++y) {
        for (int x = 0; x < Files.Size; ++x) {
            if (Keyed(open.pixel(x, y)))
                continue;
            ++eyePixels;
            ASSERT_EQ(qAlpha(covered.pixel(x, y)), 255) << x << "," << y;
            ASSERT_EQ(open.pixel(x, y) | 0xFF000000u, covered.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(eyePixels, 40 * scale * scale);
}

// Both frames touch the same pixels, and the closed one changes every one of
// them, so blinking closes the eyes and opening restores them.
TEST_P(EyeOverlay, ClosedFrameDiffersOnlyOnTheEyes) {
    const auto [side, facing, scale] = GetParam();
    const QImage open = Files.Overlay(side, facing, true);
    const QImage closed = Files.Overlay(side, facing, false);
    for (int y = 0; y < Files.Size; ++y) {
        for (int x = 0; x < Files.Size; ++x) {
            ASSERT_EQ(Keyed(open.pixel(x, y)), Keyed(closed.pixel(x, y))) << x << "," << y;
            if (!Keyed(open.pixel(x, y))) {
                EXPECT_NE(open.pixel(x, y), closed.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// The lids cover the eyes exactly: the resting frame under the closed overlay
// is the closed-eyed creature, everywhere in its frame.
TEST_P(EyeOverlay, ClosedFrameShutsTheEyesCompletely) {
    const auto [side, facing, scale] = GetParam();
    const QRect frame = ScaledRect(ToQRect(PieceFrame(RestingPose, side, facing)), scale);
    const QImage shut = PieceSheet(RestingPose, TEyes::Closed, scale).copy(frame);
    const QPoint box = EyeBoxInFrame(facing) * scale;
    QImage blinked = Files.Sprites.copy(frame);
    const QImage part = WithOverlay(blinked.copy(QRect(box, QSize(Files.Size, Files.Size))),
                                    Files.Overlay(side, facing, false));
    for (int y = 0; y < Files.Size; ++y)
        for (int x = 0; x < Files.Size; ++x)
            blinked.setPixel(box + QPoint(x, y), part.pixel(x, y));
    EXPECT_EQ(blinked, shut);
}

namespace {

std::vector<TEyeCase> EyeCases() {
    std::vector<TEyeCase> cases;
    for (int scale = 1; scale <= LargestPixelScale; ++scale)
        for (int side = 1; side <= SideCount; ++side)
            for (int facing = 1; facing <= StraightFacings; ++facing)
                cases.push_back({side, facing, scale});
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(SidesFacingsAndScales, EyeOverlay, testing::ValuesIn(EyeCases()));

TEST(EyeOverlaySheet, IsPureRedAroundTheEyes) {
    const QImage sheet = LoadSheet("IDB_EYE.bmp");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.pixel(0, 0), EyeKeyColour);
    EXPECT_EQ(sheet.pixel(sheet.width() - 1, sheet.height() - 1), EyeKeyColour);
}

TEST(EyeOverlaySheet, RefusesEyesThatReachBeyondTheOverlay) {
    const QImage open = PieceSheet(RestingPose, TEyes::Open);
    QImage moved = PieceSheet(RestingPose, TEyes::Closed);
    moved.setPixel(FrameOrigin(RestingPose, 1, 1) + QPoint(30, 30), qRgba(1, 2, 3, 255));
    EXPECT_FALSE(EyeSheet(open, moved));
    EXPECT_TRUE(EyeSheet(open, PieceSheet(RestingPose, TEyes::Closed)));
}
