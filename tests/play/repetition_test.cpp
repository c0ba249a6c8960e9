#include "play_fixture.h"

namespace {

// The end of one move while the computer plays for the human, with one
// piece a side: where the pieces stand and whose move it was.
struct TMoveEnd {
    TPoint Human;
    TPoint Computer;
    TGamePhase Mover;
};

struct TRepetitionCase {
    const char* Name;
    std::vector<TMoveEnd> Ends;
    std::vector<TGamePhase> NextPhases; // after each end
};

void PrintTo(const TRepetitionCase& c, std::ostream* os) {
    *os << c.Name;
}

class AutoPlayRepetition : public TPlayTest, public testing::WithParamInterface<TRepetitionCase> {};

constexpr TGamePhase H = PhaseHumanMoving;
constexpr TGamePhase C = PhaseComputerMoving;
constexpr TGamePhase W = PhaseWaitingForHuman;

TEST_P(AutoPlayRepetition, APositionMetAThirdTimeHandsTheTurnBack) {
    const TRepetitionCase& c = GetParam();
    NewGameWith(1, 1, 1);
    Game.AutoPlay = true;
    std::vector<TGamePhase> phases;
    for (const TMoveEnd& end : c.Ends) {
        Place({end.Human}, {end.Computer});
        Game.GamePhase = end.Mover;
        Play.FinishMove();
        phases.push_back(Game.GamePhase);
    }
    EXPECT_EQ(phases, c.NextPhases);
    EXPECT_EQ(Game.AutoPlay, c.NextPhases.back() != W);
}

const TMoveEnd A{{1, 3}, {8, 6}, C};
const TMoveEnd B{{1, 4}, {8, 6}, C};
const TMoveEnd AHumanMoved{{1, 3}, {8, 6}, H};

INSTANTIATE_TEST_SUITE_P(
    Positions, AutoPlayRepetition,
    testing::Values(TRepetitionCase{"twice is not enough", {A, A}, {H, H}},
                    TRepetitionCase{"the third time", {A, A, A}, {H, H, W}},
                    TRepetitionCase{"others between", {A, B, A, B, A}, {H, H, H, H, W}},
                    TRepetitionCase{"the same cells with the other side to move",
                                    {A, AHumanMoved, A, AHumanMoved, A},
                                    {H, C, H, C, W}}));

class AutoPlayHandBack : public TPlayTest {};

// Handing the moves over again starts counting afresh.
TEST_F(AutoPlayHandBack, FinishForMeAgainCountsAfresh) {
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
TEST_F(AutoPlayHandBack, ABlockedGameGivesThePlayerTheirMovesBack) {
    Game.Random.Seed = 4;
    Game.Settings.Level = 1;
    NewGameWith(3, 4, 1);
    Play.CmpGameMenuClick();
    for (int tick = 0; tick < 100000 && !Idle(); ++tick) {
        Play.MainTimerTimer();
        ExpectConsistent(Game);
        if (HasFailure())
            FAIL() << "after tick " << tick;
    }
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Game.GameResult, ResultNone);
    EXPECT_FALSE(Game.AutoPlay);
    EXPECT_GT(Game.MoveNumber, 12) << "played on until the position recurred";
    Play.StartMenuClick();
    EXPECT_EQ(Game.MoveNumber, 1) << "a new game";
    EXPECT_EQ(Game.HumanSide, 2);
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
}

} // namespace
