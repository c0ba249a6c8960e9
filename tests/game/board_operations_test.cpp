/*
 * Checks TGame's board bookkeeping and two free functions on small hand-built cases. Paths and
 * cell lists are built 1-based with PathThrough and ListOf. After each call, CellsWhere gathers
 * the matching cells of the 8 by 8 board into a coordinate set, so a whole board is compared at
 * once. MarkPath is checked for marking and unmarking, InvalidateAround for clipping at the edge,
 * DirectionOf for the sign of a hop, and HomeFilled for needing each target cell itself.
 */
#include "game_state.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>
#include <utility>

namespace {

using TCells = std::set<std::pair<int, int>>;

TCells CellsWhere(const TGame& game, bool (*test)(const TBoardCell&)) {
    TCells cells;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (test(game.Board(x, y)))
                cells.insert({x, y});
    return cells;
}

TCells MarkedCells(const TGame& game) {
    return CellsWhere(game, [](const TBoardCell& cell) { return cell.PathMark == 2; });
}

TCells DirtyCells(const TGame& game) {
    return CellsWhere(game, [](const TBoardCell& cell) { return cell.Dirty; });
}

// PointCount is raised before each store, so the first point lands in Points[1] and PointCount
// ends equal to the number of points.
TMovePath PathThrough(std::initializer_list<TPoint> points, int kind) {
    TMovePath path;
    for (const TPoint point : points)
        path.Points[++path.PointCount] = point;
    path.Kind = kind;
    return path;
}

TCellList ListOf(std::initializer_list<TCellPos> cells) {
    TCellList list;
    int i = 0;
    for (const TCellPos cell : cells)
        list[++i] = cell;
    return list;
}

} // namespace

TEST(MarkPath, MarksBothCellsOfAStepOnly) {
    TGame game;
    game.Paths.Append(PathThrough({{4, 5}, {3, 5}}, MoveStep));
    game.MarkPath(1, 2);
    EXPECT_EQ(MarkedCells(game), (TCells{{4, 5}, {3, 5}}));
    EXPECT_EQ(DirtyCells(game), (TCells{{4, 5}, {3, 5}}));
}

TEST(MarkPath, MarksTheJumpedCellsOfAChainAndUnmarksThemAgain) {
    TGame game;
    // A filler path takes index 1, so the chain is path 2 and MarkPath is seen to pick its path by
    // index.
    game.Paths.Append(PathThrough({{1, 1}, {1, 1}}, MoveStep));
    game.Paths.Append(PathThrough({{2, 2}, {4, 2}, {4, 4}, {2, 4}}, MoveJumps));
    game.MarkPath(2, 2);
    // Besides the four corners of the chain, the cells hopped over between them, (3, 2), (4, 3)
    // and (3, 4), are marked too.
    EXPECT_EQ(MarkedCells(game), (TCells{{2, 2}, {3, 2}, {4, 2}, {4, 3}, {4, 4}, {3, 4}, {2, 4}}));
    game.MarkPath(2, 0);
    EXPECT_TRUE(MarkedCells(game).empty());
}

TEST(InvalidateAround, MarksTheBlockAroundACellWithinTheBoard) {
    TGame game;
    game.InvalidateAround(5, 5);
    EXPECT_EQ(DirtyCells(game),
              (TCells{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}));
    TGame corner;
    corner.InvalidateAround(8, 1);
    EXPECT_EQ(DirtyCells(corner), (TCells{{7, 1}, {8, 1}, {7, 2}, {8, 2}}));
}

TEST(DirectionOf, GivesTheFacingOfAHopFromStartMinusDestination) {
    struct Case {
        int Dx, Dy, Facing;
    };
    // When both offsets are nonzero the horizontal one decides: (-1, 1) faces right and (1, -1)
    // faces left.
    for (const Case c : {Case{-1, 0, FacingRight}, Case{-2, 0, FacingRight}, Case{1, 0, FacingLeft},
                         Case{0, -1, FacingDown}, Case{0, 2, FacingUp}, Case{0, 0, 0},
                         Case{-1, 1, FacingRight}, Case{1, -1, FacingLeft}})
        EXPECT_EQ(DirectionOf(c.Dx, c.Dy), c.Facing) << c.Dx << "," << c.Dy;
}

TEST(HomeFilled, NeedsEveryTargetCellTaken) {
    TGame game;
    game.NewGame();
    const TCellList& home = game.HumanTargets; // x 1..4, y 1..2
    const int n = game.PieceCount();

    EXPECT_TRUE(HomeFilled(home, home, n));
    EXPECT_TRUE(HomeFilled(ListOf({{4, 2}, {1, 1}, {3, 1}, {2, 2}, {2, 1}, {4, 1}, {3, 2}, {1, 2}}),
                           home, n));
    EXPECT_FALSE(HomeFilled(
        ListOf({{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}, {4, 1}, {5, 2}}), home, n));
    // Same coordinate sums as the home (x 20, y 12), yet (3, 2) and (4, 2) are empty.
    EXPECT_FALSE(HomeFilled(
        ListOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {1, 2}, {2, 2}, {2, 3}}), home, n));
}
