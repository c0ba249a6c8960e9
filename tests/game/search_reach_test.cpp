/*
 * Tests ReachFrom against the destinations that ForEachMove's path-by-path rules give on the same
 * random boards. ReachFrom takes a one-bit cell mask and an occupancy, and returns the destination
 * mask of every move from that cell. The tests also check that cells outside the returned Touched
 * mask never change the result. A last case checks that moves at the end of a column do not wrap
 * into the next column's bits.
 */
#include "move_rules.h"
#include "search_reach.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Boards with pieces on a share of the cells, some of them laid out so that
// one parity class stays open and chains abound.
TPieceBoard RandomBoard(std::mt19937& engine) {
    std::uniform_int_distribution<int> percent(0, 99);
    const int fill = 20 + percent(engine) % 50;
    // Half the boards leave the odd-odd cells almost empty, at an eighth of the fill chance. Jumps
    // move two cells, so a piece there keeps landing in that class and long chains form; fill 40,
    // for example, gives those cells a 5 percent chance.
    const bool chainy = percent(engine) < 50;
    TPieceBoard board;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            const bool open = chainy && x % 2 == 1 && y % 2 == 1;
            if (percent(engine) < (open ? fill / 8 : fill))
                board(x, y) = static_cast<std::int8_t>(1 + percent(engine) % 2);
        }
    return board;
}

// The OR of the destination bit of every path ForEachMove reports.
TCellMask DestinationsByTheRules(const TPieceBoard& board, int x, int y) {
    TCellMask destinations = 0;
    const auto valueAt = [&board](int cx, int cy) { return board(cx, cy); };
    ForEachMove(TPoint{x, y}, valueAt, [&destinations](const TMovePath& path) {
        destinations |= CellBit(path.Destination().X, path.Destination().Y);
    });
    return destinations;
}

} // namespace

TEST(ReachFrom, FindsTheDestinationsOfEveryMoveByTheRules) {
    std::mt19937 engine(7);
    for (int round = 0; round < 300; ++round) {
        const TPieceBoard board = RandomBoard(engine);
        const TOccupancy occupancy = OccupancyOf(board);
        for (int x = 1; x <= BoardSize; ++x)
            for (int y = 1; y <= BoardSize; ++y) {
                if (board(x, y) == 0)
                    continue;
                ASSERT_EQ(ReachFrom(CellBit(x, y), occupancy).Destinations,
                          DestinationsByTheRules(board, x, y))
                    << "round " << round << ", piece on " << x << "," << y;
            }
    }
}

TEST(ReachFrom, DoesNotDependOnCellsOutsideTheTouchedOnes) {
    std::mt19937 engine(11);
    std::uniform_int_distribution<int> coordinate(1, BoardSize);
    for (int round = 0; round < 2000; ++round) {
        TPieceBoard board = RandomBoard(engine);
        const int x = coordinate(engine);
        const int y = coordinate(engine);
        board(x, y) = 1;
        const TReach before = ReachFrom(CellBit(x, y), OccupancyOf(board));
        const int cx = coordinate(engine);
        const int cy = coordinate(engine);
        // Only a cell the search never touched is flipped, empty to side 2 or occupied to empty,
        // and the destinations must then stay the same.
        if ((before.Touched & CellBit(cx, cy)) != 0)
            continue;
        board(cx, cy) = board(cx, cy) == 0 ? 2 : 0;
        EXPECT_EQ(ReachFrom(CellBit(x, y), OccupancyOf(board)).Destinations, before.Destinations)
            << "round " << round << ", changed " << cx << "," << cy;
    }
}

TEST(ReachFrom, MovesDoNotWrapAroundTheBoardEdges) {
    TPieceBoard board;
    board(1, 8) = 1; // bottom of column 1; (2, 1) is the next bit up
    board(2, 8) = 2;
    board(1, 7) = 2;
    const TReach reach = ReachFrom(CellBit(1, 8), OccupancyOf(board));
    // Both on-board neighbours are opponents, so only the two jumps remain. Steps and jumps off
    // the bottom, whose bits would fall in column 2, must not appear.
    EXPECT_EQ(reach.Destinations, CellBit(3, 8) | CellBit(1, 6));
}
