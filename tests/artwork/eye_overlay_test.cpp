#include "eye_overlay.h"
#include "piece_sheets.h"
#include "resource_files.h"
#include "sheet_geometry.h"

#include <gtest/gtest.h>

namespace {

struct TEyeCase {
    int Side;
    int Facing;
};

// The committed overlay frame, and the resting sprite's pixels it lands on:
// the overlay is copied at the cell origin plus its offset, the 60 by 60
// frame 3 pixels up and left of the cell origin.
struct TEyeFixture {
    QImage Sheet = LoadSheet("IDB_EYE.bmp");
    QImage Sprites = LoadSheet("IDB_TUMBO1.bmp");

    QImage Overlay(int side, int facing, bool open) const {
        return Sheet.copy(ToQRect(EyeFrame(side, open ? BlinkOpen : BlinkClosed, facing)));
    }
    QImage Covered(const QImage& sprites, int side, int facing) const {
        const QPoint at = FrameOrigin(RestingPose, side, facing) + EyeOffset(facing) -
                          ToQPoint(FrameOffsetInCell(RestingPose));
        return sprites.copy(QRect(at, QSize(EyeSize, EyeSize)));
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
    TEyeFixture Files;
};

// Copied without blending over any background, the open eyes must give
// exactly what the compositor gave: the sprite there is opaque, so that is
// its own colour.
TEST_P(EyeOverlay, OpenFrameRepeatsTheOpaqueSpritePixels) {
    const auto [side, facing] = GetParam();
    const QImage open = Files.Overlay(side, facing, true);
    const QImage covered = Files.Covered(Files.Sprites, side, facing);
    int eyePixels = 0;
    for (int y = 0; y < EyeSize; ++y) {
        for (int x = 0; x < EyeSize; ++x) {
            if (Keyed(open.pixel(x, y)))
                continue;
            ++eyePixels;
            ASSERT_EQ(qAlpha(covered.pixel(x, y)), 255) << x << "," << y;
            ASSERT_EQ(open.pixel(x, y) | 0xFF000000u, covered.pixel(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(eyePixels, 40);
}

// Both frames touch the same pixels, and the closed one changes every one of
// them, so blinking closes the eyes and opening restores them.
TEST_P(EyeOverlay, ClosedFrameDiffersOnlyOnTheEyes) {
    const auto [side, facing] = GetParam();
    const QImage open = Files.Overlay(side, facing, true);
    const QImage closed = Files.Overlay(side, facing, false);
    for (int y = 0; y < EyeSize; ++y) {
        for (int x = 0; x < EyeSize; ++x) {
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
    const auto [side, facing] = GetParam();
    const QRect frame = ToQRect(PieceFrame(RestingPose, side, facing));
    const QImage shut = PieceSheet(RestingPose, TEyes::Closed).copy(frame);
    const QPoint box = EyeBoxInFrame(facing);
    QImage blinked = Files.Sprites.copy(frame);
    const QImage part = WithOverlay(blinked.copy(QRect(box, QSize(EyeSize, EyeSize))),
                                    Files.Overlay(side, facing, false));
    for (int y = 0; y < EyeSize; ++y)
        for (int x = 0; x < EyeSize; ++x)
            blinked.setPixel(box + QPoint(x, y), part.pixel(x, y));
    EXPECT_EQ(blinked, shut);
}

INSTANTIATE_TEST_SUITE_P(SidesAndFacings, EyeOverlay,
                         testing::Values(TEyeCase{1, 1}, TEyeCase{1, 2}, TEyeCase{1, 3},
                                         TEyeCase{1, 4}, TEyeCase{2, 1}, TEyeCase{2, 2},
                                         TEyeCase{2, 3}, TEyeCase{2, 4}));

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
