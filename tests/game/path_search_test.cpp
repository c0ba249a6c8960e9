/*
 * Tests TGame::FindPaths, which lists in Paths every move of the piece on a given cell, and
 * FindPathTo, which picks one listed path by its destination. Hand-built boards fix the exact
 * order. Jumps come first, found depth first with each chain listed before its longer extensions,
 * then single steps, with directions tried as +x, +y, -x, -y. Random boards then check the list
 * against a separate statement of the rules in this file. A last test checks that ForEachMove over
 * the compact PieceBoard yields the same paths in the same order.
 */
#include "game_state.h"
#include "move_rules.h"
#include "path_points.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <random>
#include <vector>

namespace {

// Sets only the cells' Owner, leaving PieceBoard as it was, so the last test fills that in itself.
TGame GameWithPieces(std::initializer_list<TPoint> cells, int side = 1) {
    TGame game;
    for (const TPoint cell : cells)
        game.Board(cell.X, cell.Y).Owner = side;
    return game;
}

struct ExpectedPath {
    int Kind;
    std::vector<TPoint> Points;
};

void ExpectPaths(const TGame& game, const std::vector<ExpectedPath>& expected) {
    // Compares the whole list in order: the count first, then the kind and points of each 1-based
    // entry.
    ASSERT_EQ(game.Paths.Count(), static_cast<int>(expected.size()));
    for (int i = 1; i <= game.Paths.Count(); ++i) {
        EXPECT_EQ(game.Paths[i].Kind, expected[i - 1].Kind) << "entry " << i;
        EXPECT_EQ(PointsOf(game.Paths[i]), expected[i - 1].Points) << "entry " << i;
    }
}

} // namespace

class WorkedExample : public testing::Test {
protected:
    void SetUp() override {
        // From (2, 2), (3, 2) and (2, 3) are jumped, then (4, 3) and (3, 4) carry each chain round
        // the square. A final jump back over (2, 3) or (3, 2) would land on (2, 2) again and is
        // not listed.
        game = GameWithPieces({{2, 2}, {3, 2}, {4, 3}, {2, 3}, {3, 4}});
        game.FindPaths(2, 2);
    }
    TGame game;
};

TEST_F(WorkedExample, ListsEveryMoveInDirectionOrder) {
    ExpectPaths(game, {{MoveJumps, {{2, 2}, {4, 2}}},
                       {MoveJumps, {{2, 2}, {4, 2}, {4, 4}}},
                       {MoveJumps, {{2, 2}, {4, 2}, {4, 4}, {2, 4}}},
                       {MoveJumps, {{2, 2}, {2, 4}}},
                       {MoveJumps, {{2, 2}, {2, 4}, {4, 4}}},
                       {MoveJumps, {{2, 2}, {2, 4}, {4, 4}, {4, 2}}},
                       {MoveStep, {{2, 2}, {1, 2}}},
                       {MoveStep, {{2, 2}, {2, 1}}}});
}

TEST_F(WorkedExample, PointsAtTheShortestAndThenTheLatestPath) {
    // (4, 4) is reached by entries 2 and 5, both three points long, and the later one wins. (4, 2)
    // takes the two-point entry 1 over the four-point entry 6, and the start and unreachable cells
    // give 0.
    EXPECT_EQ(game.FindPathTo(4, 4), 5);
    EXPECT_EQ(game.FindPathTo(4, 2), 1);
    EXPECT_EQ(game.FindPathTo(2, 4), 4);
    EXPECT_EQ(game.FindPathTo(1, 2), 7);
    EXPECT_EQ(game.FindPathTo(3, 3), 0);
    EXPECT_EQ(game.FindPathTo(2, 2), 0);
}

TEST_F(WorkedExample, StartsAfreshOnEverySearch) {
    // A second search replaces the old list. Every neighbour of (3, 4) is free, so there are four
    // steps and no jumps.
    game.FindPaths(3, 4);
    ExpectPaths(game, {{MoveStep, {{3, 4}, {4, 4}}},
                       {MoveStep, {{3, 4}, {3, 5}}},
                       {MoveStep, {{3, 4}, {2, 4}}},
                       {MoveStep, {{3, 4}, {3, 3}}}});
}

TEST(FindPaths, StaysOnTheBoardAtCornersAndEdges) {
    // Both neighbours of the corner piece are taken, so only the two inward jumps remain and no
    // step.
    TGame corner = GameWithPieces({{8, 8}, {7, 8}, {8, 7}});
    corner.FindPaths(8, 8);
    ExpectPaths(corner, {{MoveJumps, {{8, 8}, {6, 8}}}, {MoveJumps, {{8, 8}, {8, 6}}}});

    TGame edge = GameWithPieces({{1, 4}, {2, 4}});
    edge.FindPaths(2, 4); // the jump left would land off the board
    ExpectPaths(
        edge,
        {{MoveStep, {{2, 4}, {3, 4}}}, {MoveStep, {{2, 4}, {2, 5}}}, {MoveStep, {{2, 4}, {2, 3}}}});
}

TEST(FindPaths, JumpsOverBothSidesAndListsNothingForABlockedPiece) {
    TGame game = GameWithPieces({{4, 4}, {5, 4}, {4, 5}, {3, 4}, {4, 3}}, 1);
    // Two neighbours belong to side 2, since a jump passes over a piece of either side.
    game.Board(5, 4).Owner = 2;
    game.Board(4, 3).Owner = 2;
    game.FindPaths(4, 4);
    EXPECT_EQ(game.Paths.Count(), 4);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(game.Paths[i].Kind, MoveJumps);

    // Filling every landing cell leaves the surrounded piece no move at all, and FindPathTo then
    // finds nothing.
    for (const TPoint wall : {TPoint{6, 4}, TPoint{4, 6}, TPoint{2, 4}, TPoint{4, 2}})
        game.Board(wall.X, wall.Y).Owner = 2;
    game.FindPaths(4, 4);
    EXPECT_EQ(game.Paths.Count(), 0);
    EXPECT_EQ(game.FindPathTo(6, 4), 0);
}

namespace {

// Off-board cells are never free, so callers need no separate bounds check.
bool IsFree(const TGame& game, TPoint cell) {
    return OnBoard(cell.X, cell.Y) && game.Board(cell.X, cell.Y).Owner == 0;
}

bool IsLegalJump(const TGame& game, TPoint from, TPoint to) {
    const int dx = to.X - from.X;
    const int dy = to.Y - from.Y;
    // A jump moves exactly two cells along one axis onto a free cell, over an occupied middle cell
    // found by halving the offset. For example, (2, 2) to (4, 2) passes (3, 2).
    const bool straight = (std::abs(dx) == 2 && dy == 0) || (dx == 0 && std::abs(dy) == 2);
    return straight && IsFree(game, to) && game.Board(from.X + dx / 2, from.Y + dy / 2).Owner > 0;
}

// Checks one path on its own. It must have 2 to 16 points and begin at the start cell. A step is
// exactly one free orthogonal neighbour, and each hop of a jump chain must be legal and land on a
// cell not already in the chain.
void ExpectObeysTheRules(const TGame& game, const TMovePath& path, TPoint start) {
    const std::vector<TPoint> points = PointsOf(path);
    ASSERT_GE(points.size(), 2u);
    ASSERT_LE(points.size(), 16u);
    EXPECT_EQ(points.front(), start);
    if (path.Kind == MoveStep) {
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(std::abs(points[1].X - start.X) + std::abs(points[1].Y - start.Y), 1);
        EXPECT_TRUE(IsFree(game, points[1]));
        return;
    }
    ASSERT_EQ(path.Kind, MoveJumps);
    for (std::size_t k = 1; k < points.size(); ++k) {
        EXPECT_TRUE(IsLegalJump(game, points[k - 1], points[k]));
        EXPECT_EQ(std::count(points.begin(), points.begin() + static_cast<long>(k), points[k]), 0);
    }
}

bool Listed(const TGame& game, const std::vector<TPoint>& points, int kind) {
    for (int i = 1; i <= game.Paths.Count(); ++i)
        if (game.Paths[i].Kind == kind && PointsOf(game.Paths[i]) == points)
            return true;
    return false;
}

// Every legal one-jump extension of chain that does not revisit a cell must itself be listed as a
// jump path.
void ExpectEveryExtensionListed(const TGame& game, const std::vector<TPoint>& chain) {
    for (int d = 1; d <= DirectionCount; ++d) {
        // Landing offsets are read from the entries after DirectionCount; one that is not a legal
        // two-cell jump from here is skipped.
        const TPoint landing = chain.back() + DirectionTable[d + DirectionCount];
        if (!IsLegalJump(game, chain.back(), landing) ||
            std::find(chain.begin(), chain.end(), landing) != chain.end())
            continue;
        std::vector<TPoint> longer = chain;
        longer.push_back(landing);
        EXPECT_TRUE(Listed(game, longer, MoveJumps));
    }
}

void ExpectExactlyTheLegalMovesListed(unsigned seed) {
    std::mt19937 engine(seed);
    TGame game;
    // Each cell is filled with a chance of 30 to 79 percent by a randomly chosen side, and the
    // start cell is then forced to side 1.
    const int density = 30 + static_cast<int>(engine() % 50);
    for (TBoardCell& cell : game.Board.Cells)
        cell.Owner =
            static_cast<int>(engine() % 100) < density ? 1 + static_cast<int>(engine() % 2) : 0;
    const TPoint start{1 + static_cast<int>(engine() % 8), 1 + static_cast<int>(engine() % 8)};
    game.Board(start.X, start.Y).Owner = 1;

    game.FindPaths(start.X, start.Y);

    for (int i = 1; i <= game.Paths.Count(); ++i) {
        ExpectObeysTheRules(game, game.Paths[i], start);
        for (int j = 1; j < i; ++j)
            EXPECT_NE(PointsOf(game.Paths[j]), PointsOf(game.Paths[i])) << "listed twice";
        if (game.Paths[i].Kind == MoveJumps)
            ExpectEveryExtensionListed(game, PointsOf(game.Paths[i]));
    }
    // Applied to the bare start as well as to each listed chain, this reaches every legal chain.
    ExpectEveryExtensionListed(game, {start});
    for (int d = 1; d <= DirectionCount; ++d) {
        // A step to each neighbour is listed exactly when that neighbour is on the board and
        // empty.
        const TPoint next = start + DirectionTable[d];
        EXPECT_EQ(Listed(game, {start, next}, MoveStep), IsFree(game, next));
    }
}

} // namespace

// Random boards: every listed path must obey the move rules on its own, and
// the list must be closed under every legal extension, which makes it hold
// every legal move of the piece.
TEST(FindPaths, ListsExactlyTheLegalMovesOnRandomBoards) {
    for (unsigned seed = 1; seed <= 500; ++seed) {
        // Each failure names its seed, so the failing board can be rebuilt from that seed alone.
        SCOPED_TRACE(seed);
        ExpectExactlyTheLegalMovesListed(seed);
    }
}

TEST(MoveRules, ReadTheCompactBoardAsTheyReadTheCells) {
    TGame game = GameWithPieces({{2, 2}, {3, 2}, {4, 3}, {2, 3}, {3, 4}});
    // GameWithPieces sets only the cells, so PieceBoard is copied from their owners first.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            game.PieceBoard(x, y) = static_cast<std::int8_t>(game.Board(x, y).Owner);
    game.FindPaths(2, 2);
    std::vector<std::vector<TPoint>> compact;
    // ForEachMove reads cells only through the lambda and hands each path to the callback, which
    // must match FindPaths entry by entry.
    ForEachMove(
        TPoint{2, 2}, [&](int x, int y) { return game.PieceBoard(x, y); },
        [&](const TMovePath& path) { compact.push_back(PointsOf(path)); });
    ASSERT_EQ(static_cast<int>(compact.size()), game.Paths.Count());
    for (int i = 1; i <= game.Paths.Count(); ++i)
        EXPECT_EQ(compact[static_cast<std::size_t>(i - 1)], PointsOf(game.Paths[i]));
}
