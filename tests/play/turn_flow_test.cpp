/*
 * Tests FinishMove's verdict when a move ends: the result, the extra-move count, the move number
 * and the next phase. The table varies who moved, whether each piece stands on its target, the
 * result so far and auto play. Whole rounds are then played through the pointer and the timer,
 * down to draws, wins and skips.
 */
#include "play_fixture.h"

namespace {

// The end of one move, with one piece a side (home 1 by 1): the human's
// target is (1,1), the computer's (8,8).
struct TFinishCase {
    const char* Name;
    int HumanSide;
    int Mover; // the phase of the move that ended
    // ResultBefore, Result and NextPhase hold raw enum values; the test casts them with
    // TGameResult and TGamePhase.
    int ResultBefore;
    int ExtraBefore;
    // A side that is home has its piece on its target, (8,8) or (1,1); otherwise the piece stands
    // two cells short, at (8,6) or (1,3).
    bool ComputerHome;
    bool HumanHome;
    bool AutoPlay;
    int Result;
    int Extra;
    // How much MoveNumber rises from 1 in this call, 0 or 1 in the table.
    int MoveNumberGain;
    int NextPhase;
};

void PrintTo(const TFinishCase& c, std::ostream* os) {
    *os << c.Name;
}

class FinishMoveTest : public TPlayTest, public testing::WithParamInterface<TFinishCase> {};

TEST_P(FinishMoveTest, CountsJudgesAndHandsOnTheTurn) {
    const TFinishCase& c = GetParam();
    // Home 1 by 1 gives one piece a side.
    NewGameWith(1, 1, c.HumanSide);
    Place({c.HumanHome ? TPoint{1, 1} : TPoint{1, 3}},
          {c.ComputerHome ? TPoint{8, 8} : TPoint{8, 6}});
    Game.GamePhase = TGamePhase(c.Mover);
    Game.GameResult = TGameResult(c.ResultBefore);
    Game.ExtraMoves = c.ExtraBefore;
    Game.AutoPlay = c.AutoPlay;
    // Cleared first, so the check below sees whether FinishMove itself marks the status.
    Game.StatusDirty = false;
    Play.FinishMove();
    EXPECT_EQ(Game.GameResult, c.Result);
    EXPECT_EQ(Game.ExtraMoves, c.Extra);
    EXPECT_EQ(Game.MoveNumber, 1 + c.MoveNumberGain);
    EXPECT_EQ(Game.GamePhase, c.NextPhase);
    // A next phase other than waiting means FinishMove already began the next move, so steps must
    // be pending.
    EXPECT_EQ(Game.StepsLeft > 0, c.NextPhase != PhaseWaitingForHuman);
    // The status must be dirty only where something shown changed: the move number or the extra
    // count.
    if (c.MoveNumberGain > 0 || c.Extra != c.ExtraBefore) {
        EXPECT_TRUE(Game.StatusDirty);
    }
}

constexpr int H = PhaseHumanMoving;
constexpr int C = PhaseComputerMoving;
constexpr int W = PhaseWaitingForHuman;

// Example: "finish for me answers the computer" matches "second mover's move closes the round"
// except for AutoPlay 1. The move number still gains 1, but the next phase is H instead of W.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FinishMoveTest,
    testing::Values(
        TFinishCase{"first mover's move leaves the round open", 1, H, 0, 0, 0, 0, 0, 0, 0, 0, C},
        TFinishCase{"second mover's move closes the round", 1, C, 0, 0, 0, 0, 0, 0, 0, 1, W},
        TFinishCase{"finish for me answers the computer", 1, C, 0, 0, 0, 0, 1, 0, 0, 1, H},
        TFinishCase{"human first home first: round open", 1, H, 0, 0, 0, 1, 0, 12, 0, 0, C},
        TFinishCase{"then the computer fills too: draw", 1, C, 12, 0, 1, 1, 0, 3, 0, 0, W},
        TFinishCase{"then the computer does not: human won", 1, C, 12, 0, 0, 1, 0, 2, 1, 0, C},
        TFinishCase{"second mover home first wins at once", 2, H, 0, 0, 0, 1, 0, 2, 1, 1, C},
        TFinishCase{"computer first home first: round open", 2, C, 0, 0, 1, 0, 0, 11, 0, 0, W},
        TFinishCase{"human misses: computer won", 2, H, 11, 0, 1, 0, 0, 1, 1, 0, W},
        TFinishCase{"computer won, finish for me", 2, H, 11, 0, 1, 0, 1, 1, 1, 0, H},
        TFinishCase{"loser human fills: game over", 2, H, 1, 1, 1, 1, 0, 4, 1, 0, W},
        TFinishCase{"loser computer fills: game over", 2, C, 2, 3, 1, 1, 0, 5, 3, 0, W},
        TFinishCase{"loser computer plays on", 2, C, 2, 3, 0, 1, 0, 2, 4, 0, C},
        TFinishCase{"loser human moves again", 1, H, 1, 2, 1, 0, 0, 1, 3, 0, W},
        TFinishCase{"winner left its home: computer again", 1, C, 1, 1, 0, 0, 0, 1, 2, 0, C},
        TFinishCase{"surrender stays", 1, H, 6, 0, 1, 1, 0, 6, 0, 0, W},
        TFinishCase{"surrender stops play", 1, C, 6, 0, 0, 0, 1, 6, 0, 0, W}));

// Each hand-back makes exactly one cursor call: over-piece for the human's own piece under the
// pointer, the arrow for the empty (4,4).
TEST_F(FinishMoveTest, BackToTheHumanShowsTheCursorOfTheCellUnderThePointer) {
    NewGameWith(1, 1, 1);
    Place({{1, 3}}, {{8, 6}});
    Game.GamePhase = PhaseComputerMoving;
    PointAt(1, 3);
    Play.FinishMove();
    EXPECT_EQ(Host.CursorSlots, (std::vector<int>{CursorOverPiece}));
    Game.GamePhase = PhaseComputerMoving;
    PointAt(4, 4);
    Play.FinishMove();
    EXPECT_EQ(Host.CursorSlots, (std::vector<int>{CursorOverPiece, CursorArrow}));
}

// Whole rounds played through the pointer and the timer.
class WorkedOutcomes : public TPlayTest {};

TEST_F(WorkedOutcomes, BothFillTheirHomesInOneRoundIsADraw) {
    NewGameWith(1, 1, 1);
    // One step from home for each side, so each fills its home in one move.
    Place({{1, 2}}, {{8, 7}});
    HumanMove({1, 2}, {1, 1});
    // Two moves end: the human's and then the computer's answer.
    EXPECT_EQ(RunUntilIdle(), 2);
    EXPECT_EQ(Game.GameResult, ResultDraw);
    EXPECT_EQ(Game.MoveNumber, 1);
    EXPECT_EQ(Game.ExtraMoves, 0);
}

// Human side 2 moves second, so reaching home first wins outright; the computer then keeps moving
// alone.
TEST_F(WorkedOutcomes, SecondMoverFirstWinsAndTheComputerPlaysOnAlone) {
    NewGameWith(1, 1, 2);
    Place({{1, 2}}, {{8, 5}});
    HumanMove({1, 2}, {1, 1});
    const int moves = RunUntilIdle();
    EXPECT_GE(moves, 3);
    EXPECT_EQ(Game.GameResult, ResultWonGameOver);
    // ExtraMoves counts every move after the human's, one for each move the computer made alone.
    EXPECT_EQ(Game.ExtraMoves, moves - 1) << "every move the computer needed";
    EXPECT_EQ(Game.MoveNumber, 2);
}

TEST_F(WorkedOutcomes, ComputerFirstWinsAndTheHumanFinishesAlone) {
    NewGameWith(1, 1, 2);
    Place({{1, 3}}, {{8, 7}});
    // With the human on side 2 the computer opens, so its move is started directly.
    Play.ComputerMove();
    RunUntilIdle();
    EXPECT_EQ(Game.GameResult, ResultComputerFinishedFirst);
    HumanMove({1, 3}, {1, 2});
    RunUntilIdle();
    EXPECT_EQ(Game.GameResult, ResultLost);
    EXPECT_EQ(Game.ExtraMoves, 1);
    HumanMove({1, 2}, {1, 1});
    RunUntilIdle();
    EXPECT_EQ(Game.GameResult, ResultLostGameOver);
    EXPECT_EQ(Game.MoveNumber, 1);
}

// After the loss, skipping sends the computer's piece off (8,8) and back: two moves, raising
// ExtraMoves from 1 to 3.
TEST_F(WorkedOutcomes, SkipAfterTheComputerWonSendsItOutAndBackHome) {
    NewGameWith(1, 1, 1);
    Place({{1, 3}}, {{8, 8}});
    Game.GameResult = ResultLost;
    Game.ExtraMoves = 1;
    Play.SkipMenuClick();
    EXPECT_EQ(RunUntilIdle(), 2);
    EXPECT_EQ(Game.GameResult, ResultLost);
    EXPECT_EQ(Game.ExtraMoves, 3);
    EXPECT_EQ(Game.Board(8, 8).Owner, Game.ComputerSide);
}

} // namespace
