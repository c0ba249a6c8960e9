/*
 * Checks what TGame::NewGame sets up on the 8 by 8 board, read through the 1-based Board(x, y) and
 * PieceBoard(x, y). Each test builds its game through NewGameWithHome, which writes the home size
 * into Settings before NewGame runs. The tests cover the outline of each home, the tile kind of
 * each cell, the piece and target lists, the facings drawn from the game's random source and the
 * side swap. They also check which fields a new game resets and which it leaves alone.
 */
#include "game_state.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

namespace {

TGame NewGameWithHome(int width, int height) {
    TGame game;
    game.Settings.HomeWidth = width;
    game.Settings.HomeHeight = height;
    game.NewGame();
    return game;
}

using TBorders = std::map<std::pair<int, int>, int>;

// Every cell whose outline is not "none".
TBorders OutlinedCells(const TGame& game) {
    TBorders borders;
    // Scans columns 1..8 and rows 1..8, keyed by (x, y), so comparing the maps reports an extra or
    // missing outline as well as a wrong value.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (game.Board(x, y).HomeBorder != BorderNone)
                borders[{x, y}] = game.Board(x, y).HomeBorder;
    return borders;
}

} // namespace

// One home size with the outline values expected for it; any cell absent from Expected must have
// no outline at all.
struct OutlineCase {
    int Width;
    int Height;
    TBorders Expected;
};

class NewGameOutlines : public testing::TestWithParam<OutlineCase> {};

TEST_P(NewGameOutlines, DrawsBothHomesAndNothingElse) {
    const OutlineCase& c = GetParam();
    EXPECT_EQ(OutlinedCells(NewGameWithHome(c.Width, c.Height)), c.Expected);
}

// Homes sit in the top-left and bottom-right corners. For 4 by 2 they cover x 1..4, y 1..2 and x
// 5..8, y 7..8, and each listed cell lies on a home side that faces the open board. Cells against
// the board edge only, like (1, 1) to (3, 1), get no outline.
INSTANTIATE_TEST_SUITE_P(Homes, NewGameOutlines,
                         testing::Values(OutlineCase{1, 1, {{{1, 1}, 9}, {{8, 8}, 3}}},
                                         OutlineCase{4,
                                                     2,
                                                     {{{1, 2}, 13},
                                                      {{2, 2}, 13},
                                                      {{3, 2}, 13},
                                                      {{4, 2}, 9},
                                                      {{4, 1}, 17},
                                                      {{5, 7}, 3},
                                                      {{6, 7}, 11},
                                                      {{7, 7}, 11},
                                                      {{8, 7}, 11},
                                                      {{5, 8}, 15}}},
                                         OutlineCase{4,
                                                     4,
                                                     {{{1, 4}, 13},
                                                      {{2, 4}, 13},
                                                      {{3, 4}, 13},
                                                      {{4, 4}, 9},
                                                      {{4, 1}, 17},
                                                      {{4, 2}, 17},
                                                      {{4, 3}, 17},
                                                      {{5, 5}, 3},
                                                      {{6, 5}, 11},
                                                      {{7, 5}, 11},
                                                      {{8, 5}, 11},
                                                      {{5, 6}, 15},
                                                      {{5, 7}, 15},
                                                      {{5, 8}, 15}}}));

TEST(NewGame, GivesEveryCellItsTileByPosition) {
    const TGame game = NewGameWithHome(4, 2);
    // Along a row, column 1, columns 2..7 and column 8 give 1, 2 and 3 in the top row, and rows 5
    // and 8 add 3 and 6, so (8, 8) has kind 9.
    const int expected[8] = {1, 2, 2, 2, 2, 2, 2, 3}; // top row, x = 1..8
    for (int x = 1; x <= 8; ++x) {
        EXPECT_EQ(game.Board(x, 1).TileKind, expected[x - 1]) << x;
        EXPECT_EQ(game.Board(x, 5).TileKind, expected[x - 1] + 3) << x;
        EXPECT_EQ(game.Board(x, 8).TileKind, expected[x - 1] + 6) << x;
    }
    // Every entry of the whole Cells array must come out dirty, not just the cells holding pieces
    // or outlines.
    for (const TBoardCell& cell : game.Board.Cells)
        EXPECT_TRUE(cell.Dirty);
}

TEST(NewGame, FillsListsInCellOrderAndKeepsBothBoardsAgreeing) {
    const TGame game = NewGameWithHome(2, 3);
    ASSERT_EQ(game.PieceCount(), 6);
    // A 2 by 3 home holds 6 pieces a side, and the 1-based lists fill column by column with y
    // running fastest, so entry 4 is (2, 1). The computer's pieces fill the top-left home, which
    // is the human's target, and the reverse holds for the bottom-right.
    const TCellPos topLeft[6] = {{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 3}};
    const TCellPos bottomRight[6] = {{7, 6}, {7, 7}, {7, 8}, {8, 6}, {8, 7}, {8, 8}};
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(game.ComputerPieces[i], topLeft[i - 1]) << i;
        EXPECT_EQ(game.HumanTargets[i], topLeft[i - 1]) << i;
        EXPECT_EQ(game.HumanPieces[i], bottomRight[i - 1]) << i;
        EXPECT_EQ(game.ComputerTargets[i], bottomRight[i - 1]) << i;
    }
    int pieces = 0;
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const TBoardCell& cell = game.Board(x, y);
            // The compact PieceBoard must mirror the Owner of every cell, empty cells included.
            EXPECT_EQ(game.PieceBoard(x, y), cell.Owner) << x << "," << y;
            if (cell.Owner == 0)
                continue;
            ++pieces;
            // Each placed piece starts in pose 1 with a facing from 1 to 4.
            EXPECT_EQ(cell.Pose, 1);
            EXPECT_GE(cell.Facing, 1);
            EXPECT_LE(cell.Facing, 4);
        }
    }
    EXPECT_EQ(pieces, 12);
}

TEST(NewGame, DrawsOneFacingPerPieceInCellOrder) {
    TGame game = NewGameWithHome(1, 1);
    // A fresh TPseudoRandom replays the game's draws. The 1 by 1 homes hold one piece each, so (1,
    // 1) takes the first draw below 4 and (8, 8) the second.
    TPseudoRandom replay;
    EXPECT_EQ(game.Board(1, 1).Facing, 1 + replay.PseudoRandom(4));
    EXPECT_EQ(game.Board(8, 8).Facing, 1 + replay.PseudoRandom(4));
    // Matching seeds afterwards mean NewGame drew no further numbers from the game's source.
    EXPECT_EQ(game.Random.Seed, replay.Seed);
}

TEST(NewGame, FillsTheListsWhenHomesAreFourByFour) {
    const TGame game = NewGameWithHome(4, 4);
    // Four by four fills all 16 places, which must equal MaxPieces. The last computer entry is the
    // far corner (4, 4), and the human list runs from (5, 5) to (8, 8).
    EXPECT_EQ(game.PieceCount(), MaxPieces);
    EXPECT_EQ(game.ComputerPieces[16], (TCellPos{4, 4}));
    EXPECT_EQ(game.HumanPieces[1], (TCellPos{5, 5}));
    EXPECT_EQ(game.HumanPieces[16], (TCellPos{8, 8}));
}

TEST(NewGame, SwapsSidesEveryGame) {
    TGame game;
    // A default game has the human on side 2, and each NewGame flips it first, giving 1, 2, 1 over
    // three games. The computer takes 3 minus the human's side and the (1, 1) home.
    EXPECT_EQ(game.HumanSide, 2);
    int humanSides[3];
    for (int& side : humanSides) {
        game.NewGame();
        side = game.HumanSide;
        EXPECT_EQ(game.ComputerSide, 3 - side);
        EXPECT_EQ(game.Board(1, 1).Owner, game.ComputerSide);
        EXPECT_EQ(game.Board(8, 8).Owner, game.HumanSide);
    }
    EXPECT_EQ(humanSides[0], 1);
    EXPECT_EQ(humanSides[1], 2);
    EXPECT_EQ(humanSides[2], 1);
}

TEST(NewGame, ClearsTheOldGame) {
    TGame game = NewGameWithHome(4, 2);
    // Gives a cell, the phase, the counters and the flags values a new game must not keep.
    game.Board(3, 3) = {5, 1, 2, 1, 3, 4, 10, -10, 2, false};
    game.PieceBoard(3, 3) = 1;
    game.GamePhase = PhaseComputerMoving;
    game.GameResult = ResultWonGameOver;
    game.MoveNumber = 40;
    game.ExtraMoves = 3;
    game.StatusDirty = false;
    game.AutoPlay = true;
    game.ActiveX = 5;
    game.ActiveY = 6;
    game.StepsLeft = 2;
    game.TurnLeft = 3;
    game.TurnLength = 3;
    // Settings survive NewGame, unlike the rest, so Level 2 set here must still be there
    // afterwards.
    game.Settings = {1, 1, 2};

    game.NewGame();

    // (3, 3) lies outside both 1 by 1 homes, so every field set on it above must come back
    // cleared.
    EXPECT_EQ(game.Board(3, 3).Owner, 0);
    EXPECT_EQ(game.Board(3, 3).PathMark, 0);
    EXPECT_EQ(game.Board(3, 3).ShiftX, 0);
    EXPECT_EQ(game.PieceBoard(3, 3), 0);
    EXPECT_EQ(game.GamePhase, PhaseWaitingForHuman);
    EXPECT_EQ(game.GameResult, ResultNone);
    EXPECT_EQ(game.MoveNumber, 1);
    EXPECT_EQ(game.ExtraMoves, 0);
    EXPECT_TRUE(game.StatusDirty);
    EXPECT_FALSE(game.AutoPlay);
    EXPECT_EQ(game.ActiveX, 0);
    EXPECT_EQ(game.ActiveY, 0);
    EXPECT_EQ(game.StepsLeft, 0);
    EXPECT_EQ(game.TurnLeft, 0);
    EXPECT_EQ(game.TurnLength, 0);
    EXPECT_EQ(game.Settings.Level, 2);
}

// The pointer, the path list and the animation timers belong to the play in
// progress, which goes on across a new game.
TEST(NewGame, LeavesThePointerPathsAndTimersAsTheyWere) {
    TGame game = NewGameWithHome(4, 2);
    game.HoverX = 3;
    game.HoverY = 4;
    // Searching from the piece at (4, 2) fills Paths. Asserting the list is non-empty keeps the
    // count check below from passing trivially.
    game.FindPaths(4, 2);
    const int pathCount = game.Paths.Count();
    ASSERT_GT(pathCount, 0);
    game.ChosenPath = 1;
    game.StepFrame = 7;
    game.BouncePhase = 5;
    game.BlinkTimer = -2;

    game.NewGame();

    EXPECT_EQ(game.HoverX, 3);
    EXPECT_EQ(game.HoverY, 4);
    EXPECT_EQ(game.Paths.Count(), pathCount);
    EXPECT_EQ(game.ChosenPath, 1);
    EXPECT_EQ(game.StepFrame, 7);
    EXPECT_EQ(game.BouncePhase, 5);
    EXPECT_EQ(game.BlinkTimer, -2);
}
