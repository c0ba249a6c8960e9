/*
 * Lets the computer play both sides to the end by finish-for-me, for several home sizes and sides,
 * checking the state rules after every tick. It then checks the final state, and that the skip and
 * finish commands change nothing once the game is over.
 */
#include "play_fixture.h"

namespace {

struct TWholeGameCase {
    int Width;
    int Height;
    int HumanSide;
};

// Names a failing case by its home size and side.
void PrintTo(const TWholeGameCase& c, std::ostream* os) {
    *os << c.Width << "x" << c.Height << " human side " << c.HumanSide;
}

class WholeGame : public TPlayTest, public testing::WithParamInterface<TWholeGameCase> {};

// The computer plays both sides to the end; the state stays sound after
// every tick.
TEST_P(WholeGame, FinishForMePlaysToTheEnd) {
    const TWholeGameCase& c = GetParam();
    NewGameWith(c.Width, c.Height, c.HumanSide);
    // The computer opens when the human is side 2; its opening move is played out before the moves
    // are handed over.
    if (c.HumanSide == 2) {
        Play.ComputerMove();
        RunUntilIdle();
    }
    Play.CmpGameMenuClick();
    ASSERT_TRUE(Game.AutoPlay);
    // A failure inside the checked run stops the test here instead of piling on more failures.
    ASSERT_NO_FATAL_FAILURE(RunCheckedUntilIdle(400000));
    ASSERT_TRUE(Idle());
    // The finished results run from ResultDraw to ResultWonGameOver in enum order.
    EXPECT_GE(Game.GameResult, ResultDraw);
    EXPECT_LE(Game.GameResult, ResultWonGameOver);
    EXPECT_TRUE(HomeFilled(Game.HumanPieces, Game.HumanTargets, Game.PieceCount()));
    EXPECT_TRUE(HomeFilled(Game.ComputerPieces, Game.ComputerTargets, Game.PieceCount()));
    EXPECT_EQ(Game.ActiveX, 0);
    // Each piece must leave its home before the homes can be swapped, so there are at least
    // PieceCount moves.
    EXPECT_GE(Game.MoveNumber, Game.PieceCount()) << "every piece has left its home";
    // With the frame count unchanged, neither command redraws after the game has ended.
    const int frames = Host.Frames;
    Play.SkipMenuClick();
    Play.CmpGameMenuClick();
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    EXPECT_EQ(Host.Frames, frames);
}

INSTANTIATE_TEST_SUITE_P(Homes, WholeGame,
                         testing::Values(TWholeGameCase{1, 1, 1}, TWholeGameCase{2, 2, 2},
                                         TWholeGameCase{4, 2, 1}, TWholeGameCase{4, 2, 2},
                                         TWholeGameCase{3, 4, 1}, TWholeGameCase{4, 4, 2}));

} // namespace
