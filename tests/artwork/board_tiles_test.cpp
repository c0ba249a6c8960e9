/*
 * Checks the board tiles in IDB_CELLS.bmp and the overlay sheet IDB_CELLSI.bmp against the sizes
 * from sheet_geometry.h. Tile, Inside and Mark cut squares out of the sheets. KindAt picks which
 * of the nine tiles a board cell uses. BoardFromTiles paints every cell in a chosen order, so
 * overlapping tiles can be compared by painting the board forwards and backwards. The HomeOutline
 * cases name, for each overlay row, the sides that carry an outline.
 */
#include "board_tiles.h"
#include "resource_files.h"
#include "sheet_geometry.h"

#include <array>
#include <gtest/gtest.h>

namespace {

constexpr int BoardSize = 8;

QImage Tile(const QImage& tiles, int kind) {
    // Kinds 1 to 9 fill a 3 by 3 grid read row by row: kind 5 is at column 1, row 1, and kind 7 at
    // column 0, row 2.
    return tiles.copy((kind - 1) % 3 * TileSize, (kind - 1) / 3 * TileSize, TileSize, TileSize);
}

QImage Inside(const QImage& tile) {
    // The tile without the TileBorder pixels on each side.
    return tile.copy(TileBorder, TileBorder, InsideSize, InsideSize);
}

QImage Mark(const QImage& marks, int column, int row) {
    // The overlay sheet is a grid of InsideSize squares; column and row count from 0.
    return marks.copy(column * InsideSize, row * InsideSize, InsideSize, InsideSize);
}

int KindAt(int x, int y) {
    // Coordinates run from 1 to BoardSize. edge gives 0 on the first cell, 2 on the last and 1
    // between, so (1,1) is kind 1, (8,8) is kind 9 and every inner cell is kind 5.
    const auto edge = [](int c) { return c == 1 ? 0 : (c == BoardSize ? 2 : 1); };
    return 1 + edge(x) + 3 * edge(y);
}

// The board drawn tile by tile, cells visited in the given order.
QImage BoardFromTiles(const QImage& tiles, bool reversed) {
    QImage board(BoardPixels, BoardPixels, QImage::Format_RGB32);
    board.fill(Qt::black);
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        // Reversed, the last cell is painted first, so where tiles overlap, the other tile ends up
        // on top.
        const int n = reversed ? BoardSize * BoardSize - 1 - i : i;
        // Cells go column by column: n = 9 gives x = 2, y = 2.
        const int x = n / BoardSize + 1;
        const int y = n % BoardSize + 1;
        const QImage tile = Tile(tiles, KindAt(x, y));
        for (int v = 0; v < TileSize; ++v)
            for (int u = 0; u < TileSize; ++u)
                board.setPixel((x - 1) * CellPitch + u, (y - 1) * CellPitch + v, tile.pixel(u, v));
    }
    return board;
}

// One overlay row, and whether its top, left, bottom and right sides are expected to show an
// outline.
struct TOutlineCase {
    int Row;
    bool Top, Left, Bottom, Right;
};

} // namespace

TEST(BoardTiles, NeighboursAgreeOnEveryOverlappingPixel) {
    const QImage tiles = LoadSheet("IDB_CELLS.bmp");
    ASSERT_FALSE(tiles.isNull());
    // The two orders give the same board only if overlapping tiles paint identical pixels.
    EXPECT_EQ(BoardFromTiles(tiles, false), BoardFromTiles(tiles, true));
}

TEST(BoardTiles, AllTilesShareOneInsideAndTheOverlaysMatchIt) {
    const QImage tiles = LoadSheet("IDB_CELLS.bmp");
    const QImage marks = LoadSheet("IDB_CELLSI.bmp");
    const QImage inside = Inside(Tile(tiles, 5));
    // The reference inside comes from CellInside(false), converted to the sheet's format so the
    // comparison is not a format mismatch.
    EXPECT_EQ(inside, CellInside(false).convertToFormat(inside.format()));
    for (int kind = 1; kind <= 9; ++kind)
        EXPECT_EQ(Inside(Tile(tiles, kind)), inside) << "tile " << kind;
    // Overlay column 0, row 0 is the plain inside. Column 2 repeats column 0 on all nine rows.
    EXPECT_EQ(Mark(marks, 0, 0), inside);
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(Mark(marks, 2, row), Mark(marks, 0, row)) << "row " << row;
}

TEST(BoardTiles, PathMarkIsAGentleButClearHighlight) {
    const QImage marks = LoadSheet("IDB_CELLSI.bmp");
    // Sampled at the centre of the square; column 1, row 0 is the path mark.
    const QRgb plain = Mark(marks, 0, 0).pixel(InsideSize / 2, InsideSize / 2);
    const QRgb path = Mark(marks, 1, 0).pixel(InsideSize / 2, InsideSize / 2);
    const int difference = std::abs(qRed(plain) - qRed(path)) +
                           std::abs(qGreen(plain) - qGreen(path)) +
                           std::abs(qBlue(plain) - qBlue(path));
    // The summed channel distance must exceed 40, so the mark stays visible.
    EXPECT_GT(difference, 40);
    EXPECT_GT(qGray(path), qGray(plain)); // lighter, never darker than the board
}

// Runs once for each TOutlineCase.
class HomeOutline : public testing::TestWithParam<TOutlineCase> {};

// Each outline lies along the sides where the home meets the open board; away
// from those sides the overlay is the plain inside, so pieces and path marks
// sit on the same ground everywhere.
TEST_P(HomeOutline, LiesOnTheHomesBorderSidesOnly) {
    const TOutlineCase& c = GetParam();
    const QImage marks = LoadSheet("IDB_CELLSI.bmp");
    const QImage plain = Mark(marks, 0, 0);
    for (int column = 0; column < 2; ++column) {
        const QImage outlined = Mark(marks, column, c.Row);
        const QImage ground = Mark(marks, column, 0);
        const int middle = InsideSize / 2;
        // Probes at 2 and at InsideSize - 3 sit just inside each side of the square.
        const int edge = InsideSize - 3;
        // A side counts as outlined when its probe differs from the same column's row 0.
        EXPECT_EQ(outlined.pixel(middle, 2) != ground.pixel(middle, 2), c.Top);
        EXPECT_EQ(outlined.pixel(2, middle) != ground.pixel(2, middle), c.Left);
        EXPECT_EQ(outlined.pixel(middle, edge) != ground.pixel(middle, edge), c.Bottom);
        EXPECT_EQ(outlined.pixel(edge, middle) != ground.pixel(edge, middle), c.Right);
        // The 30 by 30 middle starting at (8,8) must equal the ground, so outlines stay near the
        // sides.
        EXPECT_EQ(outlined.copy(8, 8, 30, 30), ground.copy(8, 8, 30, 30));
    }
    // The path mark must differ from the plain inside, so the column 1 pass checks against a
    // different ground than column 0.
    EXPECT_NE(Mark(marks, 1, 0), plain);
}

// Rows by outline code (code - 1) / 2: 3 top-left inner corner of the lower
// home, 9 bottom-right inner corner of the upper home, 11 top, 13 bottom,
// 15 left, 17 right.
INSTANTIATE_TEST_SUITE_P(Codes, HomeOutline,
                         testing::Values(TOutlineCase{0, false, false, false, false},
                                         TOutlineCase{1, true, true, false, false},
                                         TOutlineCase{4, false, false, true, true},
                                         TOutlineCase{5, true, false, false, false},
                                         TOutlineCase{6, false, false, true, false},
                                         TOutlineCase{7, false, true, false, false},
                                         TOutlineCase{8, false, false, false, true}));
