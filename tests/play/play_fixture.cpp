/*
 * Builds and drives the game for the play tests. NewGameWith sets the home size and starts new
 * games until the human has the wanted side. Place wipes the board and refills both piece lists.
 * The tick runners call the controller's timer until Idle holds, and the click helpers enter
 * through the controller's mouse handlers as the window would. ExpectConsistent checks, after a
 * tick, that a diagonal facing is shown only in pose 1, and that PieceBoard, the board owners and
 * both piece lists name the same cells whenever no step is left.
 */
#include "play_fixture.h"

#include <set>
#include <utility>

namespace {

// Piece lists are 1-based, so cells[0] goes to list[1]. An ASSERT_EQ failure returns from this
// helper only: the side stays unplaced and the failure stays recorded.
void PlaceSide(TGame& game, const std::vector<TPoint>& cells, int side, TCellList& list) {
    ASSERT_EQ(static_cast<int>(cells.size()), game.PieceCount());
    for (int i = 1; i <= game.PieceCount(); ++i) {
        const TPoint cell = cells[static_cast<std::size_t>(i - 1)];
        list[i] = {static_cast<std::int8_t>(cell.X), static_cast<std::int8_t>(cell.Y)};
        // The side goes into the compact board and the full board alike, so the two agree as
        // ExpectConsistent requires outside a move.
        game.PieceBoard(cell.X, cell.Y) = static_cast<std::int8_t>(side);
        TBoardCell& board = game.Board(cell.X, cell.Y);
        board.Owner = side;
        board.Facing = FacingRight;
        board.Pose = 1;
    }
}

// Each listed piece on a cell of its side, no two on one cell, and no other
// cell of that side.
void ExpectListMatches(const TGame& game, const TCellList& list, int side) {
    std::set<std::pair<int, int>> listed;
    for (int i = 1; i <= game.PieceCount(); ++i) {
        EXPECT_EQ(game.Board(list[i].X, list[i].Y).Owner, side) << "entry " << i;
        listed.insert({list[i].X, list[i].Y});
    }
    // Fewer distinct cells than PieceCount means two entries share one cell.
    EXPECT_EQ(static_cast<int>(listed.size()), game.PieceCount());
    int owned = 0;
    for (const TBoardCell& cell : game.Board.Cells)
        owned += cell.Owner == side ? 1 : 0;
    // Every cell of the board is counted, so a cell owned by the side but missing from the list
    // also fails.
    EXPECT_EQ(owned, game.PieceCount());
}

} // namespace

void TPlayTest::NewGameWith(int width, int height, int humanSide) {
    Game.Settings.HomeWidth = width;
    Game.Settings.HomeHeight = height;
    // NewGame chooses the human's side itself, so the loop repeats it until the side matches; it
    // ends only once NewGame hands over that side.
    do
        Game.NewGame();
    while (Game.HumanSide != humanSide);
}

void TPlayTest::Place(const std::vector<TPoint>& human, const std::vector<TPoint>& computer) {
    for (TBoardCell& cell : Game.Board.Cells) {
        cell.Owner = 0;
        cell.Facing = 0;
        cell.Pose = 0;
    }
    // The compact board is cleared before either side is laid down, so no piece from the game
    // NewGame made is left behind.
    Game.PieceBoard = {};
    PlaceSide(Game, human, Game.HumanSide, Game.HumanPieces);
    PlaceSide(Game, computer, Game.ComputerSide, Game.ComputerPieces);
}

void TPlayTest::HumanMove(TPoint from, TPoint to) {
    ClickAt(from.X, from.Y);
    ClickAt(to.X, to.Y);
    ASSERT_EQ(Game.GamePhase, PhaseHumanMoving) << "the move did not start";
}

int TPlayTest::RunUntilIdle(int maxTicks) {
    int moves = 0;
    for (int tick = 0; tick < maxTicks && !Idle(); ++tick) {
        // Read before the tick changes these fields: a move counts as ended when this tick starts
        // on its last step, with no turn left and at frame 1. A two-jump move therefore adds 1,
        // not 2.
        const bool lastTick = Game.StepsLeft == 1 && Game.TurnLeft == 0 && Game.StepFrame == 1;
        Play.MainTimerTimer();
        moves += lastTick ? 1 : 0;
    }
    EXPECT_TRUE(Idle()) << "still moving after " << maxTicks << " ticks";
    return moves;
}

void TPlayTest::RunCheckedUntilIdle(int maxTicks) {
    for (int tick = 0; tick < maxTicks && !Idle(); ++tick) {
        Play.MainTimerTimer();
        ExpectConsistent(Game);
        // HasFailure covers every failure so far in the test. FAIL returns from here, so later
        // ticks do not add failures on top of the first one.
        if (HasFailure())
            FAIL() << "after tick " << tick;
    }
}

void ExpectConsistent(const TGame& game) {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const TBoardCell& cell = game.Board(x, y);
            // Facings numbered above FacingUp are the diagonals; the header's rule allows them
            // only with pose 1.
            if (cell.Owner > 0 && cell.Facing > FacingUp) {
                EXPECT_EQ(cell.Pose, 1) << "diagonal facing at (" << x << "," << y << ")";
            }
            // While steps remain, the compact board is not compared, because a running move is
            // only partly written to it.
            if (game.StepsLeft == 0) {
                EXPECT_EQ(game.PieceBoard(x, y), cell.Owner) << "(" << x << "," << y << ")";
            }
        }
    if (game.StepsLeft == 0) {
        ExpectListMatches(game, game.HumanPieces, game.HumanSide);
        ExpectListMatches(game, game.ComputerPieces, game.ComputerSide);
    }
}
