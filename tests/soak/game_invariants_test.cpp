/*
 * Tests BrokenInvariant, which returns an empty string for a consistent game and otherwise a
 * description of the broken rule. Each TBreach corrupts one fact of a fresh default game and
 * expects the description to begin with its text. A second test steps a computer move tick by tick
 * and requires every tick to pass.
 */
#include "game_invariants.h"
#include "play_controller.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// A host that draws and points nothing, so the controller runs without a window.
class TQuietHost final : public TPlayHost {
public:
    void PresentFrame() override {}
    void SetCursorSlot(int) override {}
};

TGame NewGame() {
    TGame game;
    game.NewGame();
    return game;
}

struct TBreach {
    const char* Name;
    std::function<void(TGame&)> Break;
    const char* Broken; // the start of the description
};

void PrintTo(const TBreach& breach, std::ostream* os) {
    *os << breach.Name;
}

class TInvariants : public testing::TestWithParam<TBreach> {};

TEST_P(TInvariants, NameTheRuleBroken) {
    TGame game = NewGame();
    ASSERT_EQ(BrokenInvariant(game), "");
    GetParam().Break(game);
    // rfind searching only from position 0 is a starts-with test.
    EXPECT_EQ(BrokenInvariant(game).rfind(GetParam().Broken, 0), 0u) << BrokenInvariant(game);
}

// In a new default game the human's pieces fill the bottom-right 4 by 2
// home, (5, 7) to (8, 8), and the computer's the top-left one.
INSTANTIATE_TEST_SUITE_P(
    Rules, TInvariants,
    testing::Values(TBreach{"PieceLost", [](TGame& game) { game.Board(5, 7).Owner = 0; }, "side"},
                    TBreach{"TwoOnOneCell",
                            [](TGame& game) { game.HumanPieces[2] = game.HumanPieces[1]; },
                            "two pieces on"},
                    TBreach{"ListedOffTheBoard",
                            [](TGame& game) {
                                game.ComputerPieces[1] = {0, 3};
                            },
                            "a listed piece is off the board"},
                    TBreach{"CompactBoardAtRest",
                            [](TGame& game) {
                                // Moves the compact board's piece from (5, 7) to (4, 4) while the
                                // cells stay as they were.
                                game.PieceBoard(4, 4) = std::int8_t(game.HumanSide);
                                game.PieceBoard(5, 7) = 0;
                            },
                            "the compact board and the cells disagree"},
                    TBreach{"ListNotOnItsPiece",
                            [](TGame& game) {
                                // Points the list at (4, 4), where no human piece stands.
                                game.HumanPieces[1] = {4, 4};
                            },
                            "piece 1 of side"},
                    TBreach{"RaisedDiagonal",
                            [](TGame& game) {
                                game.Board(5, 7).Facing = 6;
                                game.Board(5, 7).Pose = 3;
                            },
                            "pose 3 with diagonal facing 6"}),
    [](const auto& info) { return info.param.Name; });

// A computer's move is booked at once in the compact data; the cells follow
// hop by hop. Mid-move they differ, and that is no breach.
TEST(Invariants, HoldThroughoutAComputerMove) {
    TGame game = NewGame();
    TQuietHost host;
    // A fixed time of day keeps the move the same on every run.
    TPlayController play(game, host, [] { return TTimeOfDay{9, 15, 0, 0}; });
    play.SkipMenuClick();
    ASSERT_GT(game.StepsLeft, 0);
    int ticks = 0;
    // Checks after every tick until the human's turn comes back.
    while (game.GamePhase != PhaseWaitingForHuman) {
        play.MainTimerTimer();
        ++ticks;
        ASSERT_EQ(BrokenInvariant(game), "") << "tick " << ticks;
    }
    // More than one tick shows that states in the middle of the move were checked, not only its
    // end.
    EXPECT_GT(ticks, 1);
}

} // namespace
