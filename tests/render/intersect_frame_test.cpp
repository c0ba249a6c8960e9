#include "intersect_frame.h"

#include <gtest/gtest.h>

namespace {

struct TIntersectCase {
    const char* Name;
    TRect Window;
    TRect R;
    int OffsetX;
    int OffsetY;
};

// A 60 by 60 frame in the second column and row of a sheet.
constexpr TRect Frame{60, 60, 120, 120};

class TIntersectFrame : public ::testing::TestWithParam<TIntersectCase> {};

TEST_P(TIntersectFrame, GivesTheOverlapAndWhereItLiesInTheWindow) {
    const TFrameIntersection result = IntersectFrame(Frame, GetParam().Window);
    EXPECT_EQ(result.R, GetParam().R);
    EXPECT_EQ(result.OffsetX, GetParam().OffsetX);
    EXPECT_EQ(result.OffsetY, GetParam().OffsetY);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TIntersectFrame,
    ::testing::Values(
        // A resting piece's own cell: the frame reaches 3 pixels past each side.
        TIntersectCase{"Inside", {63, 63, 117, 117}, {63, 63, 117, 117}, 0, 0},
        TIntersectCase{"WindowCoversFrame", {50, 40, 130, 140}, {60, 60, 120, 120}, 10, 20},
        // The cell to the right sees the frame's last 7 columns at its left edge.
        TIntersectCase{"RightNeighbour", {113, 63, 167, 117}, {113, 63, 120, 117}, 0, 0},
        // The cell above sees the frame's first rows at its bottom.
        TIntersectCase{"UpperNeighbour", {63, 13, 117, 67}, {63, 60, 117, 67}, 0, 47},
        TIntersectCase{"DiagonalUpperLeft", {13, 13, 67, 67}, {60, 60, 67, 67}, 47, 47},
        TIntersectCase{"TouchingOnTheRight", {120, 63, 174, 117}, {120, 63, 120, 117}, 0, 0},
        TIntersectCase{"FarRight", {200, 63, 254, 117}, {120, 63, 120, 117}, 80, 0},
        TIntersectCase{"FarLeft", {-100, 63, -46, 117}, {60, 63, 60, 117}, 160, 0},
        TIntersectCase{"FarBelow", {63, 300, 117, 354}, {63, 120, 117, 120}, 0, 180}),
    [](const auto& info) { return info.param.Name; });

} // namespace
