#include "play_fixture.h"

namespace {

// The end of one move while the computer plays for the human, with one
// piece a side: where the pieces stand and whose move it was.
struct TMoveEnd {
    TPoint Human;
    TPoint Computer;
    TGamePhase Mover;
};

// Move ends played without the player: by finish-for-me, or by the
// computer alone after the computer has won.
struct TRepetitionCase {
    const char* Name;
    bool AutoPlay;
    TGameResult Result;
    std::vector<TMoveEnd> Ends;
    std::vector<TGamePhase> NextPhases; // after each end
};

void PrintTo(const TRepetitionCase& c, std::ostream* os) {
    *os << c.Name;
}

class UnattendedRepetition : public TPlayTest,
                             public testing::WithParamInterface<TRepetitionCase> {};

constexpr TGamePhase H = PhaseHumanMoving;
constexpr TGamePhase C = PhaseComputerMoving;
constexpr TGamePhase W = PhaseWaitingForHuman;

TEST_P(UnattendedRepetition, APositionMetAThirdTimeHandsTheTurnBack) {
    const TRepetitionCase& c = GetParam();
    NewGameWith(1, 1, 1);
    Game.AutoPlay = c.AutoPlay;
    Game.GameResult = c.Result;
    std::vector<TGamePhase> phases;
    for (const TMoveEnd& end : c.Ends) {
        Place({end.Human}, {end.Computer});
        Game.GamePhase = end.Mover;
        Play.FinishMove();
        phases.push_back(Game.GamePhase);
    }
    EXPECT_EQ(phases, c.NextPhases);
    EXPECT_EQ(Game.AutoPlay, c.AutoPlay && c.NextPhases.back() != W);
}

const TMoveEnd A{{1, 3}, {8, 6}, C};
const TMoveEnd B{{1, 4}, {8, 6}, C};
const TMoveEnd AHumanMoved{{1, 3}, {8, 6}, H};
// The computer's piece back in its home: it stops moving alone.
const TMoveEnd Home{{1, 3}, {8, 8}, C};

INSTANTIATE_TEST_SUITE_P(
    Positions, UnattendedRepetition,
    testing::Values(
        TRepetitionCase{"twice is not enough", true, ResultNone, {A, A}, {H, H}},
        TRepetitionCase{"the third time", true, ResultNone, {A, A, A}, {H, H, W}},
        TRepetitionCase{"others between", true, ResultNone, {A, B, A, B, A}, {H, H, H, H, W}},
        TRepetitionCase{"the same cells with the other side to move",
                        true,
                        ResultNone,
                        {A, AHumanMoved, A, AHumanMoved, A},
                        {H, C, H, C, W}},
        TRepetitionCase{"the computer alone", false, ResultLost, {A, B, A, B, A}, {C, C, C, C, W}},
        TRepetitionCase{"the computer alone while finishing for the player",
                        true,
                        ResultLost,
                        {A, A, A},
                        {C, C, W}},
        // Once the turn is back with the player, nothing played before counts.
        TRepetitionCase{"afresh after the player's turn",
                        false,
                        ResultLost,
                        {A, A, Home, A, A},
                        {C, C, W, C, C}}));

class HandBack : public TPlayTest {};

// Handing the moves over again starts counting afresh.
TEST_F(HandBack, FinishForMeAgainCountsAfresh) {
    NewGameWith(1, 1, 1);
    Game.AutoPlay = true;
    for (int end = 0; end < 3; ++end) {
        Place({A.Human}, {A.Computer});
        Game.GamePhase = PhaseComputerMoving;
        Play.FinishMove();
    }
    ASSERT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    Play.CmpGameMenuClick();
    EXPECT_TRUE(Game.AutoPlay);
    Place({A.Human}, {A.Computer});
    Game.GamePhase = PhaseComputerMoving;
    Play.FinishMove();
    EXPECT_EQ(Game.GamePhase, PhaseHumanMoving);
}

// A game in which the two sides, played by the computer, block each other's
// homes for good: the turn comes back with the board as it stands, and the
// commands work again.
TEST_F(HandBack, ABlockedGameGivesThePlayerTheirMovesBack) {
    Game.Random.Seed = 4;
    Game.Settings.Level = 1;
    NewGameWith(3, 4, 1);
    Play.CmpGameMenuClick();
    ASSERT_NO_FATAL_FAILURE(RunCheckedUntilIdle(100000));
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Game.GameResult, ResultNone);
    EXPECT_FALSE(Game.AutoPlay);
    EXPECT_GT(Game.MoveNumber, 12) << "played on until the position recurred";
    Play.StartMenuClick();
    EXPECT_EQ(Game.MoveNumber, 1) << "a new game";
    EXPECT_EQ(Game.HumanSide, 2);
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
}

// The computer has won, and "Пропустить ход" has sent one of its pieces out
// of its home: moving alone, it steps (7, 7) to (7, 8) and back for good
// while the piece on (5, 7) never comes home. The turn comes back with the
// board as it stands, and skipping again lets it try afresh.
TEST_F(HandBack, TheComputerGoingRoundAloneGivesThePlayerTheTurn) {
    Game.Settings.Level = 1;
    NewGameWith(2, 2, 2);
    Place({{4, 5}, {7, 5}, {5, 6}, {5, 8}}, {{5, 7}, {7, 7}, {8, 7}, {8, 8}});
    Game.GameResult = ResultLost;
    Game.ExtraMoves = 1;
    for (int skip = 1; skip <= 2; ++skip) {
        Play.SkipMenuClick();
        EXPECT_EQ(RunUntilIdle(), 5) << "skip " << skip;
        EXPECT_EQ(Game.GameResult, ResultLost);
        EXPECT_EQ(Game.Board(5, 7).Owner, Game.ComputerSide);
    }
}

} // namespace
