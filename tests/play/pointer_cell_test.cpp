/*
 * Table tests for CellAtPointer, which maps a client pixel and the client size to a board cell, or
 * to an empty point when the pixel lies off the board or the size is zero. One table uses the
 * unscaled 404 by 434 client, the other twice and half that size.
 */
#include "pointer_cell.h"

#include <gtest/gtest.h>

namespace {

// A case holds the pointer pixel, the client size and the expected cell; an empty Cell means no
// cell.
struct TPointerCase {
    int X;
    int Y;
    int ClientWidth;
    int ClientHeight;
    TPoint Cell;
};

// Lets gtest name a failing case by its pixel and client size.
void PrintTo(const TPointerCase& c, std::ostream* os) {
    *os << "(" << c.X << "," << c.Y << ") in " << c.ClientWidth << "x" << c.ClientHeight;
}

class CellAtPointerTest : public testing::TestWithParam<TPointerCase> {};

TEST_P(CellAtPointerTest, FindsTheCellUnderThePointer) {
    const TPointerCase& c = GetParam();
    const TPoint cell = CellAtPointer(c.X, c.Y, c.ClientWidth, c.ClientHeight);
    EXPECT_EQ(cell.X, c.Cell.X);
    EXPECT_EQ(cell.Y, c.Cell.Y);
}

// In the unscaled client, y 29 lies on the strip above the board. (53,83) is still in cell (1,1)
// and (54,84) in (2,2). The far corner pixel (404,434) still counts as (8,8), one pixel more does
// not, and a negative x does not.
INSTANTIATE_TEST_SUITE_P(
    Unscaled, CellAtPointerTest,
    testing::Values(TPointerCase{4, 34, 404, 434, {1, 1}}, TPointerCase{53, 83, 404, 434, {1, 1}},
                    TPointerCase{54, 84, 404, 434, {2, 2}},
                    TPointerCase{404, 434, 404, 434, {8, 8}}, TPointerCase{0, 30, 404, 434, {1, 1}},
                    TPointerCase{10, 29, 404, 434, {}}, TPointerCase{-1, 100, 404, 434, {}},
                    TPointerCase{405, 100, 404, 434, {}}, TPointerCase{100, 435, 404, 434, {}},
                    TPointerCase{303, 283, 404, 434, {6, 5}}));

// A window showing the scene at twice its size, or squeezed, maps back.
INSTANTIATE_TEST_SUITE_P(
    Scaled, CellAtPointerTest,
    testing::Values(TPointerCase{8, 68, 808, 868, {1, 1}}, TPointerCase{108, 168, 808, 868, {2, 2}},
                    TPointerCase{808, 868, 808, 868, {8, 8}}, TPointerCase{100, 59, 808, 868, {}},
                    TPointerCase{101, 109, 202, 217, {4, 4}}, TPointerCase{10, 10, 0, 434, {}},
                    TPointerCase{10, 100, 404, 0, {}}));

} // namespace
