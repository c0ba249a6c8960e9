/*
 * Tests the board animation driven by Play.MainTimerTimer ticks on the TPlayTest fixture's Game,
 * Play and Host. StepFrames and JumpFrames list the pose and distance travelled for each tick, and
 * Frame reads the same pair from the moving piece's Board cell. The tests cover steps in four
 * directions, a two-hop jump chain, a computer move that turns first, and blinking. They check
 * when the piece is booked onto its landing cell in Board, PieceBoard and the piece lists, which
 * cells are marked dirty, how many frames are presented and how the random seed advances.
 */
#include "play_fixture.h"

#include <vector>

namespace {

struct TPoseShift {
    int Pose;
    int Shift;
    bool operator==(const TPoseShift&) const = default;
};

void PrintTo(const TPoseShift& p, std::ostream* os) {
    *os << "pose " << p.Pose << " shift " << p.Shift;
}

// One step covers 50 units of shift, against 100 for a jump over one piece. The last entry is the
// tick that books the piece, in pose 1.
const std::vector<TPoseShift> StepFrames{{0, 0},  {0, 0},  {1, 0},  {2, 3},  {3, 10}, {3, 25},
                                         {3, 40}, {2, 47}, {1, 50}, {0, 50}, {0, 50}, {1, 50}};
// In a chain, the inner hop ends on entry 12 ({0, 100}) and books its landing there. Only the
// final hop reaches the last entry.
const std::vector<TPoseShift> JumpFrames{{0, 0},   {0, 0},   {1, 0},   {2, 7},  {3, 20},
                                         {4, 35},  {4, 50},  {4, 65},  {3, 80}, {2, 93},
                                         {1, 100}, {0, 100}, {0, 100}, {1, 100}};

// The pose and travelled distance of the piece on a cell, read along a facing.
TPoseShift Frame(const TGame& game, TPoint cell, TPoint direction) {
    const TBoardCell& piece = game.Board(cell.X, cell.Y);
    // Projecting the shift onto the direction makes the distance positive in every direction. A
    // move left, for example, has a negative ShiftX times X = -1.
    return {piece.Pose, piece.ShiftX * direction.X + piece.ShiftY * direction.Y};
}

struct TStepCase {
    int Facing;
    TPoint Direction;
};

class StepAnimation : public TPlayTest, public testing::WithParamInterface<TStepCase> {};

TEST_P(StepAnimation, PlaysTheStepTableAndBooksTheHopAtTheTwelfthTick) {
    const TStepCase& c = GetParam();
    NewGameWith(1, 1, 1);
    const TPoint from{4, 5};
    const TPoint to = from + c.Direction;
    Place({from}, {{1, 1}});
    Game.Board(from.X, from.Y).Facing = c.Facing;
    HumanMove(from, to);
    std::vector<TPoseShift> frames;
    for (int tick = 1; tick <= 11; ++tick) {
        Play.MainTimerTimer();
        frames.push_back(Frame(Game, from, c.Direction));
    }
    // Ticks 1 to 11 give all but the last StepFrames entry. Until then the piece is still drawn on
    // its start cell.
    EXPECT_EQ(frames, std::vector<TPoseShift>(StepFrames.begin(), StepFrames.end() - 1));
    EXPECT_EQ(Game.Board(to.X, to.Y).Owner, 0);
    // Tick 12 books the piece onto its landing cell, clears its shift and starts the computer's
    // reply.
    Play.MainTimerTimer();
    const TBoardCell& arrived = Game.Board(to.X, to.Y);
    EXPECT_EQ(arrived.Owner, Game.HumanSide);
    EXPECT_EQ(arrived.Pose, 1);
    EXPECT_EQ(arrived.Facing, c.Facing);
    EXPECT_EQ(arrived.ShiftX, 0);
    EXPECT_EQ(arrived.ShiftY, 0);
    EXPECT_EQ(Game.Board(from.X, from.Y).Owner, 0);
    EXPECT_EQ(Game.PieceBoard(from.X, from.Y), 0);
    EXPECT_EQ(Game.PieceBoard(to.X, to.Y), Game.HumanSide);
    EXPECT_EQ(Game.HumanPieces[1],
              (TCellPos{static_cast<std::int8_t>(to.X), static_cast<std::int8_t>(to.Y)}));
    // The move has ended and the computer's answer has begun.
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
}

INSTANTIATE_TEST_SUITE_P(Directions, StepAnimation,
                         testing::Values(TStepCase{FacingRight, {1, 0}},
                                         TStepCase{FacingDown, {0, 1}},
                                         TStepCase{FacingLeft, {-1, 0}},
                                         TStepCase{FacingUp, {0, -1}}));

// Two jumps to the right: (2,5) over (3,5) to (4,5), over (5,5) to (6,5).
class JumpChainAnimation : public TPlayTest {
protected:
    void SetUp() override {
        NewGameWith(2, 1, 1);
        Place({{2, 5}, {8, 1}}, {{3, 5}, {5, 5}});
        HumanMove({2, 5}, {6, 5});
    }
};

TEST_F(JumpChainAnimation, InnerHopEndsOneTickEarlyOnTheLandingCellInPoseZero) {
    std::vector<TPoseShift> frames;
    for (int tick = 1; tick <= 12; ++tick) {
        Play.MainTimerTimer();
        frames.push_back(Frame(Game, {2, 5}, {1, 0}));
    }
    // Ticks 1 to 12 match the first 12 JumpFrames entries.
    EXPECT_EQ(frames, std::vector<TPoseShift>(JumpFrames.begin(), JumpFrames.end() - 2));
    const int framesBefore = Host.Frames;
    // Tick 13 presents exactly one frame and books the inner landing (4,5) in pose 0, leaving
    // StepsLeft at 1.
    Play.MainTimerTimer();
    EXPECT_EQ(Host.Frames, framesBefore + 1);
    const TBoardCell& middle = Game.Board(4, 5);
    EXPECT_EQ(middle.Owner, Game.HumanSide);
    EXPECT_EQ(middle.Pose, 0);
    EXPECT_EQ(middle.ShiftX, 0);
    EXPECT_EQ(Game.HumanPieces[1], (TCellPos{4, 5}));
    EXPECT_EQ(Game.PieceBoard(4, 5), Game.HumanSide);
    EXPECT_EQ(Game.PieceBoard(2, 5), 0);
    EXPECT_EQ(Game.StepsLeft, 1);
}

TEST_F(JumpChainAnimation, TakesTwentySevenTicks) {
    // The first hop takes 13 ticks, and the second shows {0, 100} on its 13th tick, tick 26
    // overall. Tick 27 lands the piece on (6,5) in pose 1.
    for (int tick = 1; tick <= 26; ++tick)
        Play.MainTimerTimer();
    EXPECT_EQ(Game.Board(6, 5).Owner, 0);
    EXPECT_EQ(Frame(Game, {4, 5}, {1, 0}), (TPoseShift{0, 100}));
    Play.MainTimerTimer();
    EXPECT_EQ(Game.Board(6, 5).Owner, Game.HumanSide);
    EXPECT_EQ(Game.Board(6, 5).Pose, 1);
    EXPECT_EQ(Game.HumanPieces[1], (TCellPos{6, 5}));
}

TEST_F(JumpChainAnimation, MarksTheLandingAreaForRedrawing) {
    for (TBoardCell& cell : Game.Board.Cells)
        cell.Dirty = false;
    Play.MainTimerTimer();
    // The first tick marks exactly the box one cell around the hop from (2,5) to (4,5): columns 1
    // to 5 and rows 4 to 6.
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            EXPECT_EQ(Game.Board(x, y).Dirty, x <= 5 && y >= 4 && y <= 6) << x << "," << y;
}

// The computer's piece on (8,7) faces up and steps down into its home.
class ComputerTurnAnimation : public TPlayTest {
protected:
    void SetUp() override {
        NewGameWith(1, 1, 1);
        Place({{1, 3}}, {{8, 7}});
        // The piece faces up but moves down, so it must turn before stepping.
        Game.Board(8, 7).Facing = FacingUp;
        Play.ComputerMove();
    }
};

TEST_F(ComputerTurnAnimation, TurnsFourTicksThenHopsFromTheFourthTableEntry) {
    std::vector<int> facings;
    std::vector<TPoseShift> frames;
    for (int tick = 1; tick <= 12; ++tick) {
        Play.MainTimerTimer();
        facings.push_back(Game.Board(8, 7).Facing);
        frames.push_back(Frame(Game, {8, 7}, {0, 1}));
    }
    // The facing changes on each of the first four ticks and then holds for the rest of the step.
    EXPECT_EQ(facings, (std::vector<int>{8, 1, 5, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
    // The piece rests in pose 1 for three turning ticks and reaches pose 2 on the fourth. The step
    // then resumes at StepFrames entry 3, so the turn replaces the step's first three entries, and
    // tick 13 lands the piece.
    std::vector<TPoseShift> expected{{1, 0}, {1, 0}, {1, 0}, {2, 0}};
    expected.insert(expected.end(), StepFrames.begin() + 3, StepFrames.end() - 1);
    EXPECT_EQ(frames, expected);
    Play.MainTimerTimer();
    EXPECT_EQ(Game.Board(8, 8).Owner, Game.ComputerSide);
    EXPECT_EQ(Game.Board(8, 8).Facing, FacingDown);
    EXPECT_EQ(Game.Board(8, 8).Pose, 1);
}

TEST_F(ComputerTurnAnimation, CompactDataShowsTheDestinationFromTheStart) {
    // Straight after ComputerMove, before any tick, the piece list and PieceBoard already hold
    // (8,8), while Board still draws the piece on (8,7).
    EXPECT_EQ(Game.ComputerPieces[1], (TCellPos{8, 8}));
    EXPECT_EQ(Game.PieceBoard(8, 8), Game.ComputerSide);
    EXPECT_EQ(Game.PieceBoard(8, 7), 0);
    EXPECT_EQ(Game.Board(8, 7).Owner, Game.ComputerSide);
    EXPECT_EQ(Game.Board(8, 8).Owner, 0);
    EXPECT_EQ(Game.HumanPieces[1], (TCellPos{1, 3}));
}

TEST_F(ComputerTurnAnimation, FinishForMeBooksTheHumansListAtTheStartToo) {
    RunUntilIdle();
    // After the computer's move has run out, a fresh position is placed, with the human one step
    // from (1,1).
    Place({{1, 2}}, {{8, 8}});
    Play.CmpGameMenuClick();
    ASSERT_EQ(Game.GamePhase, PhaseHumanMoving);
    // Finishing the move for the human books the human's list and PieceBoard at once, while Board
    // keeps the piece on (1,2) until the animation ends.
    EXPECT_EQ(Game.HumanPieces[1], (TCellPos{1, 1}));
    EXPECT_EQ(Game.PieceBoard(1, 1), Game.HumanSide);
    EXPECT_EQ(Game.PieceBoard(1, 2), 0);
    EXPECT_EQ(Game.Board(1, 2).Owner, Game.HumanSide);
    RunUntilIdle();
    EXPECT_EQ(Game.Board(1, 1).Owner, Game.HumanSide);
    EXPECT_EQ(Game.HumanPieces[1], (TCellPos{1, 1}));
    ExpectConsistent(Game);
}

class Blinking : public TPlayTest {};

TEST_F(Blinking, QuietBoardPresentsOnlyWhenEyesCloseAndOpen) {
    NewGameWith(4, 2, 1);
    std::vector<int> frameTicks;
    std::vector<int> blinks;
    // A copy of the generator predicts the one draw that sets the quiet gap between blinks.
    TPseudoRandom expectedRandom = Game.Random;
    const int quiet = 1 + expectedRandom.PseudoRandom(30);
    for (int tick = 1; tick <= quiet + 8; ++tick) {
        const int before = Host.Frames;
        Play.MainTimerTimer();
        if (Host.Frames != before)
            frameTicks.push_back(tick);
        blinks.push_back(Game.Board(1, 1).Blink);
    }
    // Frames are presented only when the blink value changes. Tick 1 shows it as 1, tick 4 as 2,
    // and the next blink follows after the quiet gap.
    EXPECT_EQ(frameTicks, (std::vector<int>{1, 4, quiet + 5, quiet + 8}));
    EXPECT_EQ(blinks[0], 1);
    EXPECT_EQ(blinks[3], 2);
    EXPECT_EQ(blinks[static_cast<std::size_t>(quiet + 4)], 1);
    EXPECT_EQ(Game.Board(5, 5).Blink, 0) << "empty cells do not blink";
    // The seed must have advanced by exactly one multiply-and-add step.
    EXPECT_EQ(Game.Random.Seed, expectedRandom.Seed * 134775813u + 1u)
        << "one draw per blink, after the eyes open";
}

} // namespace
