/*
 * Drives the controller's mouse and timer handlers on one small fixed position and checks the game
 * state and the recording host: hover tracking, cursor choice, selection and its path list, marks
 * for the path under the pointer, starting a move, the turning animation and the clicks that must
 * change nothing. Each test starts from SetUp's position: home 2 by 2, the human on side 1.
 */
#include "play_fixture.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using TCells = std::set<std::pair<int, int>>;

// Gathers the cells with a PathMark, so a shown path can be compared as a set.
TCells MarkedCells(const TGame& game) {
    TCells marked;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (game.Board(x, y).PathMark != 0)
                marked.insert({x, y});
    return marked;
}

// The human's piece on (2,2) among pieces on (3,2), (4,3), (2,3) and (3,4):
// the jumps from (2,2) run round a ring.
class PointerInput : public TPlayTest {
protected:
    void SetUp() override {
        NewGameWith(2, 2, 1);
        // The human's other three pieces stand in the far corner, away from the ring round (2,2).
        Place({{2, 2}, {7, 7}, {8, 7}, {7, 8}}, {{3, 2}, {4, 3}, {2, 3}, {3, 4}});
    }
};

TEST_F(PointerInput, MoveWithinTheSameCellDoesNothing) {
    PointAt(5, 5);
    // Counts are taken after the first PointAt, so only the second move within (5,5) is measured.
    const int frames = Host.Frames;
    const std::size_t cursorCalls = Host.CursorSlots.size();
    Play.FormMouseMove(PixelX(5) + 10, PixelY(5) - 10);
    EXPECT_EQ(Host.Frames, frames);
    EXPECT_EQ(Host.CursorSlots.size(), cursorCalls);
}

TEST_F(PointerInput, OffTheBoardForgetsTheCellAndShowsTheArrow) {
    PointAt(2, 2);
    const int frames = Host.Frames;
    // y 29 is on the strip above the board, as the pointer cell tests show.
    Play.FormMouseMove(100, 29);
    EXPECT_EQ(Game.HoverX, 0);
    EXPECT_EQ(Game.HoverY, 0);
    EXPECT_EQ(Host.LastCursor(), CursorArrow);
    EXPECT_EQ(Host.Frames, frames);
}

TEST_F(PointerInput, HandOverOwnPiecesOnly) {
    PointAt(2, 2);
    EXPECT_EQ(Host.LastCursor(), CursorOverPiece);
    PointAt(3, 2);
    EXPECT_EQ(Host.LastCursor(), CursorArrow);
    PointAt(5, 5);
    EXPECT_EQ(Host.LastCursor(), CursorArrow);
}

TEST_F(PointerInput, ClickOnOwnPieceSelectsItAndListsItsMoves) {
    ClickAt(2, 2);
    EXPECT_EQ(Game.ActiveX, 2);
    EXPECT_EQ(Game.ActiveY, 2);
    EXPECT_EQ(Game.Paths.Count(), 8);
    EXPECT_EQ(Game.ChosenPath, 0);
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    EXPECT_GT(Host.Frames, 0);
}

// (4,4) can be reached in two jumps either way round the ring; the path chosen is 5, and its marks
// cover the jumped cells (2,3) and (3,4) as well as the cells landed on.
TEST_F(PointerInput, ShowsTheShortestPathLaterOneWinningATie) {
    ClickAt(2, 2);
    PointAt(4, 4);
    EXPECT_EQ(Game.ChosenPath, 5);
    EXPECT_EQ(Host.LastCursor(), CursorOverTarget);
    EXPECT_EQ(MarkedCells(Game), (TCells{{2, 2}, {2, 3}, {2, 4}, {3, 4}, {4, 4}}));
    PointAt(4, 2);
    EXPECT_EQ(Game.ChosenPath, 1);
    EXPECT_EQ(MarkedCells(Game), (TCells{{2, 2}, {3, 2}, {4, 2}}));
}

// Pointing where no path ends clears the marks and the cursor, yet ChosenPath keeps the last path
// shown.
TEST_F(PointerInput, CellWithoutPathClearsTheMarksButKeepsThePath) {
    ClickAt(2, 2);
    PointAt(4, 2);
    PointAt(6, 6);
    EXPECT_EQ(Game.ChosenPath, 1);
    EXPECT_TRUE(MarkedCells(Game).empty());
    EXPECT_EQ(Host.LastCursor(), CursorArrow);
}

// A path of two jumps starts with StepsLeft 2; the marks are cleared once the move runs.
TEST_F(PointerInput, ClickOnThePathEndStartsTheMove) {
    ClickAt(2, 2);
    ClickAt(4, 4);
    EXPECT_EQ(Game.GamePhase, PhaseHumanMoving);
    EXPECT_EQ(Game.StepsLeft, 2);
    EXPECT_EQ(Game.StepFrame, 14);
    EXPECT_EQ(Game.ChosenPath, 5);
    EXPECT_TRUE(MarkedCells(Game).empty());
    EXPECT_EQ(Host.LastCursor(), CursorArrow);
}

// Turning right to left passes 8, 4 and 7 before reaching 3, one facing per tick, the same list
// PlanTurn gives. The pose stays 1 through the turn and one tick more, then drops to 0.
TEST_F(PointerInput, OppositeTargetTurnsThePieceInFourTicksHoldingTheRestingPose) {
    Game.Board(2, 2).Facing = FacingRight;
    ClickAt(2, 2);
    PointAt(1, 2);
    std::vector<int> facings;
    std::vector<int> poses;
    for (int tick = 1; tick <= 6; ++tick) {
        Play.MainTimerTimer();
        facings.push_back(Game.Board(2, 2).Facing);
        poses.push_back(Game.Board(2, 2).Pose);
    }
    EXPECT_EQ(facings, (std::vector<int>{8, 4, 7, 3, 3, 3}));
    EXPECT_EQ(poses, (std::vector<int>{1, 1, 1, 1, 1, 0}));
}

// The click skips the facings still ahead and leaves TurnLeft 0, so the next tick already advances
// StepFrame from 12 to 11.
TEST_F(PointerInput, ClickDuringTheTurnSnapsToItsEndAndHopsAtOnce) {
    Game.Board(2, 2).Facing = FacingRight;
    ClickAt(2, 2);
    PointAt(1, 2);
    Play.MainTimerTimer();
    ClickAt(1, 2);
    EXPECT_EQ(Game.Board(2, 2).Facing, FacingLeft);
    EXPECT_EQ(Game.TurnLeft, 0);
    EXPECT_EQ(Game.StepFrame, 12);
    Play.MainTimerTimer();
    EXPECT_EQ(Game.Board(2, 2).Facing, FacingLeft);
    EXPECT_EQ(Game.StepFrame, 11);
}

TEST_F(PointerInput, SelectedPieceBouncesEveryEightTicks) {
    ClickAt(2, 2);
    std::vector<int> poses;
    for (int tick = 1; tick <= 9; ++tick) {
        Play.MainTimerTimer();
        poses.push_back(Game.Board(2, 2).Pose);
    }
    // Pose 1 on the first tick, six ticks at 0, then 1 again from the eighth.
    EXPECT_EQ(poses, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 1, 1}));
}

// Every click here must leave the game as it was.
TEST_F(PointerInput, ClicksOutOfPlaceAreIgnored) {
    struct TCase {
        const char* Name;
        void (*Prepare)(TGame&);
        TPoint Cell;
    };
    // Each case is a captureless lambda, so it fits the plain function pointer Prepare.
    const TCase cases[] = {
        {"empty cell, nothing shown", [](TGame&) {}, {5, 5}},
        {"computer's piece", [](TGame&) {}, {3, 2}},
        {"final result", [](TGame& g) { g.GameResult = ResultDraw; }, {2, 2}},
        {"computer moving", [](TGame& g) { g.GamePhase = PhaseComputerMoving; }, {2, 2}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // SetUp runs again for each case, so one case's changes never reach the next.
        SetUp();
        c.Prepare(Game);
        // A copy of the game as it was, for comparing after the click.
        const TGame before = Game;
        ClickAt(c.Cell.X, c.Cell.Y);
        EXPECT_EQ(Game.ActiveX, before.ActiveX);
        EXPECT_EQ(Game.Paths.Count(), before.Paths.Count());
        EXPECT_EQ(Game.GamePhase, before.GamePhase);
        EXPECT_EQ(Game.StepsLeft, 0);
    }
}

TEST_F(PointerInput, ClickOffTheShownPathEndIsIgnored) {
    ClickAt(2, 2);
    PointAt(4, 4);
    ClickAt(2, 3); // on the shown path, but not its end
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    Play.FormMouseDown(100, 10); // on the status strip
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    EXPECT_EQ(Game.ActiveX, 2);
}

// Clicking (4,2) starts the one-jump move, so the pointer arrives mid-move.
TEST_F(PointerInput, PointerDuringAMoveOnlyTracksTheCell) {
    ClickAt(2, 2);
    ClickAt(4, 2);
    const int frames = Host.Frames;
    const std::size_t cursorCalls = Host.CursorSlots.size();
    PointAt(7, 7);
    EXPECT_EQ(Game.HoverX, 7);
    EXPECT_EQ(Game.HoverY, 7);
    EXPECT_EQ(Host.Frames, frames);
    EXPECT_EQ(Host.CursorSlots.size(), cursorCalls);
    ClickAt(7, 7);
    // ActiveX stays 2 because the click during the move is ignored.
    EXPECT_EQ(Game.ActiveX, 2) << "a click during a move selects nothing";
}

// With a result already set, the cursor logic still runs but selection does not.
TEST_F(PointerInput, AfterTheGameTheHandStillShowsButClicksDoNothing) {
    Game.GameResult = ResultSurrendered;
    PointAt(2, 2);
    EXPECT_EQ(Host.LastCursor(), CursorOverPiece);
    ClickAt(2, 2);
    EXPECT_EQ(Game.ActiveX, 0);
}

// The click's own pixel decides the cell, not the last cell the pointer moved to.
TEST_F(PointerInput, ClickActsWhereItHappensWithoutAMoveBefore) {
    PointAt(5, 5);
    Play.FormMouseDown(PixelX(2), PixelY(2));
    EXPECT_EQ(Game.ActiveX, 2);
    EXPECT_EQ(Game.ActiveY, 2);
}

// Selecting another piece ends the first piece's turn at its target facing in the resting pose.
// Reselecting it and ticking must then keep the state rules.
TEST_F(PointerInput, SelectingAnotherPieceMidTurnLeavesTheFirstFacingStraight) {
    Game.Board(2, 2).Facing = FacingRight;
    ClickAt(2, 2);
    PointAt(1, 2);
    Play.MainTimerTimer(); // now facing up-right, three turning ticks to go
    ClickAt(7, 7);
    EXPECT_EQ(Game.Board(2, 2).Facing, FacingLeft);
    EXPECT_EQ(Game.Board(2, 2).Pose, 1);
    ClickAt(2, 2);
    for (int tick = 1; tick <= 8; ++tick) {
        Play.MainTimerTimer();
        ExpectConsistent(Game);
    }
}

// A new target along the facing the piece already has cancels the rest of the turn, so the facing
// stays right.
TEST_F(PointerInput, PointingAlongTheCurrentFacingMidTurnStopsTheTurn) {
    Game.Board(2, 2).Facing = FacingDown;
    ClickAt(2, 2);
    PointAt(2, 1); // up: down-right, right, up-right, up
    Play.MainTimerTimer();
    Play.MainTimerTimer();
    ASSERT_EQ(Game.Board(2, 2).Facing, FacingRight);
    PointAt(4, 2); // the jump to the right, which the piece now faces
    for (int tick = 1; tick <= 4; ++tick)
        Play.MainTimerTimer();
    EXPECT_EQ(Game.Board(2, 2).Facing, FacingRight);
}

} // namespace
