#include "window_placement.h"

#include <gtest/gtest.h>

namespace {

struct TPlacementCase {
    const char* Name;
    QRect Screen;
    QSize Client;
    QMargins Frame; // left, top, right, bottom
    QPoint ClientTopLeft;
};

void PrintTo(const TPlacementCase& c, std::ostream* os) {
    *os << c.Name;
}

class CentredPlacement : public testing::TestWithParam<TPlacementCase> {};

TEST_P(CentredPlacement, CentresTheFrameNotTheClientArea) {
    const TPlacementCase& c = GetParam();
    EXPECT_EQ(CentredClientTopLeft(c.Screen, c.Client, c.Frame), c.ClientTopLeft);
}

// The main window, 404 by 453 with its menu, on 1280 by 1024: with a 20-pixel
// title bar and 1-pixel borders the frame (406 by 474) stands at (437, 275).
INSTANTIATE_TEST_SUITE_P(
    Screens, CentredPlacement,
    testing::Values(TPlacementCase{"a title bar and borders", QRect(0, 0, 1280, 1024),
                                   QSize(404, 453), QMargins(1, 20, 1, 1), QPoint(438, 295)},
                    TPlacementCase{"no frame", QRect(0, 0, 1280, 1024), QSize(404, 453), QMargins(),
                                   QPoint(438, 285)},
                    TPlacementCase{"a second screen, halves rounded down",
                                   QRect(1280, 0, 1920, 1080), QSize(404, 453),
                                   QMargins(4, 30, 4, 4), QPoint(2038, 326)}));

} // namespace
