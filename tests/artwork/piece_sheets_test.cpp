#include "board_cell.h"
#include "piece_sheets.h"
#include "resource_files.h"
#include "sheet_geometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

QImage PoseSheetFile(int pose) {
    return LoadSheet(QString("IDB_TUMBO%1.bmp").arg(pose));
}

QImage Frame(const QImage& sheet, int pose, int side, int facing) {
    return sheet.copy(ToQRect(PieceFrame(pose, side, facing)));
}

// The opaque body only: shadows and soft edges are not fully opaque.
QRect OpaqueBounds(const QImage& frame) {
    QRect bounds;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qAlpha(frame.pixel(x, y)) == 255)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

double MeanOpaqueGrey(const QImage& frame) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (qAlpha(frame.pixel(x, y)) == 255) {
                sum += qGray(frame.pixel(x, y));
                ++count;
            }
    return count > 0 ? sum / count : 0.0;
}

bool EdgeIsClear(const QImage& frame) {
    for (int i = 0; i < frame.width(); ++i)
        if (frame.pixel(i, 0) != 0 || frame.pixel(i, frame.height() - 1) != 0)
            return false;
    for (int i = 0; i < frame.height(); ++i)
        if (frame.pixel(0, i) != 0 || frame.pixel(frame.width() - 1, i) != 0)
            return false;
    return true;
}

} // namespace

class PieceSheetOfPose : public testing::TestWithParam<int> {};

// The compositor skips the word 0 and adds the colour unscaled: a transparent
// pixel with colour, or a channel above its alpha, would brighten the board.
TEST_P(PieceSheetOfPose, IsCleanPremultipliedAlpha) {
    const QImage sheet = PoseSheetFile(GetParam());
    ASSERT_FALSE(sheet.isNull());
    int soft = 0;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            const QRgb word = sheet.pixel(x, y);
            const int alpha = qAlpha(word);
            if (alpha == 0) {
                ASSERT_EQ(word, 0u) << x << "," << y;
            }
            ASSERT_LE(std::max({qRed(word), qGreen(word), qBlue(word)}), alpha) << x << "," << y;
            soft += alpha > 0 && alpha < 255;
        }
    }
    EXPECT_GT(soft, 0) << "edges and shadows are meant to be soft";
}

// Nothing is cut off at a frame's edge, and every body is centred on the
// frame, so a piece does not jump when its pose changes: facings right and
// left show the vertical centring, down and up the horizontal.
TEST_P(PieceSheetOfPose, FramesAreWholeAndCentred) {
    const int pose = GetParam();
    const QImage sheet = PoseSheetFile(pose);
    ASSERT_FALSE(sheet.isNull());
    for (int side = 1; side <= SideCount; ++side) {
        for (int facing = 1; facing <= FacingsOfPose(pose); ++facing) {
            const QImage frame = Frame(sheet, pose, side, facing);
            EXPECT_TRUE(EdgeIsClear(frame))
                << "pose " << pose << " side " << side << " facing " << facing;
            if (facing > StraightFacings)
                continue;
            // Feet, ears and tuft make the outline lopsided along the facing,
            // never across it.
            const QPointF body = QRectF(OpaqueBounds(frame)).center();
            const QPointF centre(frame.width() / 2.0, frame.height() / 2.0);
            const bool across = facing == FacingRight || facing == FacingLeft;
            EXPECT_NEAR(across ? body.y() : body.x(), across ? centre.y() : centre.x(), 1.0)
                << "pose " << pose << " side " << side << " facing " << facing;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, PieceSheetOfPose, testing::Range(0, PoseCount));

TEST(PieceSheets, SidesDifferClearlyInLightness) {
    const QImage sheet = PoseSheetFile(RestingPose);
    for (int facing = 1; facing <= AllFacings; ++facing)
        EXPECT_GT(MeanOpaqueGrey(Frame(sheet, RestingPose, 1, facing)) -
                      MeanOpaqueGrey(Frame(sheet, RestingPose, 2, facing)),
                  50.0);
}

TEST(PieceSheets, HopPosesCrouchThenGrowTowardsTheViewer) {
    std::vector<int> widths;
    for (int pose = 0; pose < PoseCount; ++pose)
        widths.push_back(OpaqueBounds(Frame(PoseSheetFile(pose), pose, 1, FacingUp)).width());
    const QRect crouched = OpaqueBounds(Frame(PoseSheetFile(0), 0, 1, FacingUp));
    const QRect resting = OpaqueBounds(Frame(PoseSheetFile(1), 1, 1, FacingUp));
    EXPECT_GT(crouched.width(), resting.width());   // spread across the facing
    EXPECT_LT(crouched.height(), resting.height()); // and shorter along it
    EXPECT_LT(widths[1], widths[2]);
    EXPECT_LT(widths[2], widths[3]);
    EXPECT_LT(widths[3], widths[4]);
}

TEST(PieceSheets, EveryFacingOfTheRestingPoseIsItsOwnPicture) {
    const QImage sheet = PoseSheetFile(RestingPose);
    for (int a = 1; a <= AllFacings; ++a)
        for (int b = a + 1; b <= AllFacings; ++b)
            EXPECT_NE(Frame(sheet, RestingPose, 1, a), Frame(sheet, RestingPose, 1, b)) << a << b;
}

TEST(CleanPremultiplied, ZeroesTransparentWordsAndClampsChannels) {
    QImage image(2, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, qRgba(9, 9, 9, 0));
    image.setPixel(1, 0, qRgba(200, 10, 90, 100));
    const QImage clean = CleanPremultiplied(image);
    EXPECT_EQ(clean.pixel(0, 0), 0u);
    EXPECT_EQ(clean.pixel(1, 0), qRgba(100, 10, 90, 100));
}
