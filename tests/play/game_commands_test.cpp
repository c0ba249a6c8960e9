/*
 * Tests the play controller's menu commands: new game, skip, finish-for-me (CmpGameMenuClick) and
 * surrender. Each test drives the fixture through clicks, pointing and timer ticks. The checks
 * cover which phases and results each command acts in, that a selection and its path marks are
 * dropped, and that a side with no move hands the turn back.
 */
#include "play_fixture.h"

#include <vector>

namespace {

class GameCommands : public TPlayTest {};

TEST_F(GameCommands, NewGameLetsTheComputerOpenWhenItHasSideOne) {
    NewGameWith(4, 2, 1);
    // Here each StartMenuClick flips HumanSide: to 2, so the computer opens, then back to 1.
    Play.StartMenuClick();
    EXPECT_EQ(Game.HumanSide, 2);
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
    EXPECT_GT(Game.StepsLeft, 0);
    RunUntilIdle();
    Play.StartMenuClick();
    EXPECT_EQ(Game.HumanSide, 1);
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    EXPECT_EQ(Game.MoveNumber, 1);
    EXPECT_GT(Host.Frames, 0);
}

TEST_F(GameCommands, NewGameDuringAMoveDoesNothing) {
    NewGameWith(4, 2, 1);
    Play.CmpGameMenuClick();
    Play.MainTimerTimer();
    // The whole game is copied one tick into a finish-for-me move, so the command can be shown to
    // change nothing. AutoPlay stays on.
    const TGame before = Game;
    Play.StartMenuClick();
    EXPECT_EQ(Game.HumanSide, before.HumanSide);
    EXPECT_EQ(Game.PieceBoard, before.PieceBoard);
    EXPECT_EQ(Game.GamePhase, before.GamePhase);
    EXPECT_EQ(Game.StepsLeft, before.StepsLeft);
    EXPECT_TRUE(Game.AutoPlay);
}

TEST_F(GameCommands, NewGameDropsASelection) {
    NewGameWith(4, 2, 2);
    ClickAt(5, 7);
    PointAt(5, 6);
    Play.StartMenuClick();
    EXPECT_EQ(Game.ActiveX, 0);
    EXPECT_EQ(Game.ChosenPath, 0);
    EXPECT_EQ(Game.TurnLeft, 0);
}

// Both commands wait for the player's turn and an open game.
TEST_F(GameCommands, SkipAndFinishForMeAreIgnoredOutOfTurnOrAfterTheGame) {
    struct TCase {
        TGamePhase Phase;
        TGameResult Result;
    };
    // The cases are every phase other than waiting with no result, and waiting with each finished
    // result.
    const TCase cases[] = {
        {PhaseComputerMoving, ResultNone},         {PhaseHumanMoving, ResultNone},
        {PhaseWaitingForHuman, ResultDraw},        {PhaseWaitingForHuman, ResultLostGameOver},
        {PhaseWaitingForHuman, ResultWonGameOver}, {PhaseWaitingForHuman, ResultSurrendered}};
    for (const TCase& c : cases) {
        // Each case runs once for each command, through a pointer to member. NewGameWith resets
        // the game before every run.
        for (void (TPlayController::*command)() :
             {&TPlayController::SkipMenuClick, &TPlayController::CmpGameMenuClick}) {
            SCOPED_TRACE(testing::Message() << "phase " << c.Phase << " result " << c.Result);
            NewGameWith(4, 2, 1);
            Game.GamePhase = c.Phase;
            Game.GameResult = c.Result;
            (Play.*command)();
            EXPECT_EQ(Game.GamePhase, c.Phase);
            EXPECT_EQ(Game.StepsLeft, 0);
            EXPECT_FALSE(Game.AutoPlay);
        }
    }
}

TEST_F(GameCommands, SkipLetsTheComputerMoveInsteadOfTheHuman) {
    NewGameWith(4, 2, 1);
    const TCellList human = Game.HumanPieces;
    Play.SkipMenuClick();
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
    RunUntilIdle();
    // A skip leaves the human's pieces where they were, while the computer's move completes the
    // round.
    EXPECT_EQ(Game.HumanPieces, human);
    EXPECT_NE(Game.ComputerPieces, Game.HumanTargets);
    EXPECT_EQ(Game.MoveNumber, 2) << "the computer's move closes the round";
}

TEST_F(GameCommands, SurrenderAppliesInEveryStateAndOutlastsARunningMove) {
    NewGameWith(1, 1, 1);
    Place({{1, 2}}, {{8, 7}});
    HumanMove({1, 2}, {1, 1});
    RunUntilIdle();
    ASSERT_EQ(Game.GameResult, ResultDraw);
    const int frames = Host.Frames;
    // After the game has ended, surrender only changes the result and presents no frame.
    Play.GameOverMenuClick();
    EXPECT_EQ(Game.GameResult, ResultSurrendered);
    EXPECT_EQ(Host.Frames, frames);

    NewGameWith(4, 2, 1);
    ClickAt(5, 7);
    ClickAt(5, 6);
    // Surrender during a running move lets the move play out, then leaves the result as
    // Surrendered and the phase back at waiting.
    Play.GameOverMenuClick();
    EXPECT_EQ(Game.GamePhase, PhaseHumanMoving);
    RunUntilIdle();
    EXPECT_EQ(Game.Board(5, 6).Owner, Game.HumanSide);
    EXPECT_EQ(Game.GameResult, ResultSurrendered);
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
}

// The board takes no clicks after a surrender: a selected piece stops
// bouncing at once, its path goes, and pointing shows no more paths.
TEST_F(GameCommands, SurrenderDropsTheSelection) {
    NewGameWith(4, 2, 1);
    ClickAt(5, 7);
    PointAt(5, 6);
    Play.MainTimerTimer();
    const int frames = Host.Frames;
    // Surrender presents exactly one frame, showing the selected piece at rest in pose 1.
    Play.GameOverMenuClick();
    EXPECT_EQ(Game.ActiveX, 0);
    EXPECT_EQ(Game.ChosenPath, 0);
    EXPECT_EQ(Game.Board(5, 7).Pose, 1);
    EXPECT_EQ(Host.Frames, frames + 1) << "the piece shows at rest at once";
    PointAt(5, 5);
    for (const TBoardCell& cell : Game.Board.Cells)
        EXPECT_EQ(cell.PathMark, 0);
    EXPECT_NE(Host.LastCursor(), CursorOverTarget);
    for (int tick = 0; tick < 8; ++tick) {
        Play.MainTimerTimer();
        EXPECT_EQ(Game.Board(5, 7).Pose, 1) << "no bounce";
    }
}

// A selection made before the command is dropped whole: a piece halfway
// through a turn faces where it was turning, at rest, with no marks left.
TEST_F(GameCommands, ComputerMoveFromTheMenuDropsTheSelection) {
    for (void (TPlayController::*command)() :
         {&TPlayController::SkipMenuClick, &TPlayController::CmpGameMenuClick}) {
        NewGameWith(4, 2, 1);
        Game.Board(5, 7).Facing = FacingDown;
        ClickAt(5, 7);
        PointAt(5, 6);
        Play.MainTimerTimer();
        // Here the command arrives while the piece is partway through turning from down to up.
        Play.MainTimerTimer(); // facing right, two turning ticks to go
        (Play.*command)();
        const TBoardCell& piece = Game.Board(5, 7);
        // Unless the command's own move has made (5,7) active, the piece is left facing up, at
        // rest.
        if (Game.ActiveX != 5 || Game.ActiveY != 7) {
            EXPECT_EQ(piece.Facing, FacingUp);
            EXPECT_EQ(piece.Pose, 1);
        }
        for (const TBoardCell& cell : Game.Board.Cells)
            EXPECT_EQ(cell.PathMark, 0);
        // The command's move is run to its end, checking consistency after every tick.
        while (!Idle()) {
            Play.MainTimerTimer();
            ExpectConsistent(Game);
        }
    }
}

// Sixteen pieces a side: the computer's fill rows 1 and 2, the human's rows 3
// and 4, so the computer has no move at all while the human has.
class BlockedSide : public TPlayTest {
protected:
    void SetUp() override {
        NewGameWith(4, 4, 1);
        std::vector<TPoint> computer;
        std::vector<TPoint> human;
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 4; ++y)
                (y <= 2 ? computer : human).push_back({x, y});
        // Place takes the human's cells first and the computer's second.
        Place(human, computer);
    }
};

TEST_F(BlockedSide, ComputerWithoutAMovePassesTheTurnBack) {
    // A blocked computer hands the turn back at once, with no selection left.
    Play.SkipMenuClick();
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    EXPECT_EQ(Game.ActiveX, 0);
    ClickAt(3, 4);
    EXPECT_EQ(Game.ActiveX, 3) << "the board takes clicks again";
    // After the human steps from (3,4) to (3,5) and the timer runs dry, the turn is the human's
    // again.
    HumanMove({3, 4}, {3, 5});
    RunUntilIdle();
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    ExpectConsistent(Game);
}

TEST_F(BlockedSide, HumanWithoutAMoveLeavesTheCommandsOpen) {
    // Swapping the sides and their lists makes the human the blocked side.
    std::swap(Game.HumanSide, Game.ComputerSide);
    std::swap(Game.HumanPieces, Game.ComputerPieces);
    std::swap(Game.HumanTargets, Game.ComputerTargets);
    // Finish-for-me leaves the phase at waiting, and skip still hands the turn to the computer.
    Play.CmpGameMenuClick();
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    Play.SkipMenuClick();
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
}

} // namespace
