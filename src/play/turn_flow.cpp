#include "hop_tables.h"
#include "play_controller.h"

#include <utility>

TPlayController::TPlayController(TGame& game, TPlayHost& host, TTimeOfDayClock clock)
    : Game(game), Host(host), Clock(std::move(clock)) {}

void TPlayController::ComputerMove() {
    Game.GamePhase = PhaseComputerMoving;
    StartChosenMove(Game.ComputerPieces, Game.HumanPieces, Game.ComputerTargets, Game.HumanTargets,
                    Game.ComputerSide, Game.HumanSide);
}

void TPlayController::ComputerMoveForHuman() {
    Game.GamePhase = PhaseHumanMoving;
    StartChosenMove(Game.HumanPieces, Game.ComputerPieces, Game.HumanTargets, Game.ComputerTargets,
                    Game.HumanSide, Game.ComputerSide);
}

void TPlayController::StartChosenMove(TCellList& moverPieces, const TCellList& opponentPieces,
                                      const TCellList& moverTargets,
                                      const TCellList& opponentTargets, int moverSide,
                                      int opponentSide) {
    Game.Paths.Clear();
    Game.Paths.Append({});
    // A path shown before indexed the list just replaced.
    Game.ChosenPath = 0;
    int pieceIndex = 0;
    if (!ChooseMove(moverPieces, opponentPieces, Game.PieceBoard, moverTargets, opponentTargets,
                    moverSide, opponentSide, Game.Paths[1], pieceIndex, Game.Settings, Game.Random,
                    Clock)) {
        // A side that cannot move passes, and the turn comes back to the
        // player, so the game never stops accepting clicks and commands.
        GiveTurnToPlayer();
        ShowIdleCursor();
        Host.PresentFrame();
        return;
    }
    const TMovePath& path = Game.Paths[1];
    Game.ActiveX = moverPieces[pieceIndex].X;
    Game.ActiveY = moverPieces[pieceIndex].Y;
    Game.ChosenPath = 1;
    TurnTowards(path);
    Game.StepsLeft = path.PointCount - 1;
    Game.StepFrame = HopFrames(path.Kind);
    BookComputerChoice(moverPieces, pieceIndex, moverSide);
    Host.PresentFrame();
}

// The active piece turns to face the first hop of the path, one facing per
// tick. A turn still pending from before is dropped when no turn is needed:
// it belonged to another path.
void TPlayController::TurnTowards(const TMovePath& path) {
    const int facing = Game.Board(Game.ActiveX, Game.ActiveY).Facing;
    const TPoint start = path.Points[1];
    const TPoint next = path.Points[2];
    const int direction = DirectionOf(start.X - next.X, start.Y - next.Y);
    if (direction != 0 && direction != facing) {
        Game.BouncePhase = -1;
        PlanTurn(facing, direction);
        Game.TurnLeft = Game.TurnLength;
    } else {
        Game.TurnLeft = 0;
        Game.TurnLength = 0;
    }
}

// The computer reads the compact data only, so a move it chose is booked
// there at once; the board follows hop by hop.
void TPlayController::BookComputerChoice(TCellList& moverPieces, int pieceIndex, int moverSide) {
    const TMovePath& path = Game.Paths[1];
    const TPoint start = path.Start();
    const TPoint destination = path.Destination();
    Game.PieceBoard(start.X, start.Y) = 0;
    Game.PieceBoard(destination.X, destination.Y) = static_cast<std::int8_t>(moverSide);
    moverPieces[pieceIndex] = {static_cast<std::int8_t>(destination.X),
                               static_cast<std::int8_t>(destination.Y)};
}

// The end of every move, in the numbered steps of the end-of-move rules
// (docs/architecture.md). GamePhase still tells whose pieces moved.
void TPlayController::FinishMove() {
    const int count = Game.PieceCount();
    const bool computerHome = HomeFilled(Game.ComputerPieces, Game.ComputerTargets, count);
    const bool humanHome = HomeFilled(Game.HumanPieces, Game.HumanTargets, count);
    // The second mover's move closes a round; once a side has finished, every
    // move does.
    const bool closed = (Game.HumanSide == 1 && Game.GamePhase == PhaseComputerMoving) ||
                        (Game.HumanSide == 2 && Game.GamePhase == PhaseHumanMoving) ||
                        Game.GameResult > ResultNone;
    EvaluateResult(computerHome, humanHome, closed); // steps 1 to 4
    const bool repeated = PositionRepeated(computerHome);
    ChooseNextTurn(computerHome, humanHome, repeated); // step 5
    // 6. Back with the player: the cursor of the cell under the pointer.
    if (Game.GamePhase == PhaseWaitingForHuman)
        ShowIdleCursor();
}

namespace {

bool FinishedFirst(TGameResult result) {
    return result == ResultComputerFinishedFirst || result == ResultHumanFinishedFirst;
}

// The round of the first side to finish has closed without the other
// finishing too: the first side has won.
TGameResult WinnerDecided(TGameResult finishedFirst) {
    return finishedFirst == ResultComputerFinishedFirst ? ResultLost : ResultWon;
}

// The loser has filled its home too.
TGameResult GameOver(TGameResult decided) {
    return decided == ResultLost ? ResultLostGameOver : ResultWonGameOver;
}

} // namespace

void TPlayController::EvaluateResult(bool computerHome, bool humanHome, bool closed) {
    TGameResult& result = Game.GameResult;
    // 1. Rounds are counted until a side has filled its home; the round in
    // which the second mover finishes first still counts.
    if (result == ResultNone && closed) {
        ++Game.MoveNumber;
        Game.StatusDirty = true;
    }
    // 2. The first side to fill its home; its round may still be open.
    if (result == ResultNone) {
        if (computerHome)
            result = ResultComputerFinishedFirst;
        else if (humanHome)
            result = ResultHumanFinishedFirst;
    }
    // 3. Once a side has finished:
    if (result == ResultNone)
        return;
    const bool bothHome = computerHome && humanHome;
    // 3.1 every closing move after which not both homes are full is an
    // extra move;
    const bool stillPlaying = result == ResultLost || result == ResultWon || FinishedFirst(result);
    if (closed && !bothHome && stillPlaying) {
        ++Game.ExtraMoves;
        Game.StatusDirty = true;
    }
    // 3.2 the other side finishing in the same round makes a draw; the round
    // closing without that makes the first side the winner.
    if (Game.ExtraMoves == 0) {
        if ((result == ResultComputerFinishedFirst && humanHome) ||
            (result == ResultHumanFinishedFirst && computerHome))
            result = ResultDraw;
    } else if (FinishedFirst(result)) {
        result = WinnerDecided(result);
    }
    // 4. The loser filling its home too ends the game; the end of a move
    // never changes a surrender.
    if ((result == ResultLost || result == ResultWon) && bothHome)
        result = GameOver(result);
}

// Played without the player, a game can run on for good, taking no command
// but "Сдаюсь": by "Доиграть за меня" two sides can block each other's homes
// so that neither ever fills, and the computer moving alone after a side has
// finished (a piece taken out of its full home by "Пропустить ход") can step
// back and forth without filling its home again. A position met a third time
// since the turn was last the player's ends that: `AutoPlay` is cleared and
// the computer stops moving alone, so the turn comes back to the player with
// the board as it stands; the computer still answers a move made for them.
// Games that get on meet no position three times (docs/architecture.md has
// the figures).
bool TPlayController::PositionRepeated(bool computerHome) {
    const bool computerAlone =
        Game.GamePhase == PhaseComputerMoving && ComputerPlaysOn(computerHome);
    if (!Game.AutoPlay && !computerAlone)
        return false;
    if (Game.UnattendedPositions.Record(Game.PieceBoard, Game.GamePhase) < 3)
        return false;
    Game.AutoPlay = false;
    return true;
}

// Once a side has finished, the computer moves again while its home is not
// full.
bool TPlayController::ComputerPlaysOn(bool computerHome) const {
    return Game.GameResult > ResultNone && !FinalResult() && !computerHome;
}

void TPlayController::GiveTurnToPlayer() {
    Game.GamePhase = PhaseWaitingForHuman;
    Game.UnattendedPositions.Clear();
}

// 5. The next turn.
void TPlayController::ChooseNextTurn(bool computerHome, bool humanHome, bool repeated) {
    const TGameResult result = Game.GameResult;
    if (Game.GamePhase == PhaseHumanMoving) {
        // After the player's side moved: the computer answers, and after the
        // player's win plays on until its own home is full; after the
        // computer's win, finish-for-me plays on for the player; else the
        // player moves.
        if (result == ResultNone ||
            (!computerHome && (result == ResultWon || result == ResultHumanFinishedFirst)))
            ComputerMove();
        else if (Game.AutoPlay && !humanHome &&
                 (result == ResultLost || result == ResultComputerFinishedFirst))
            ComputerMoveForHuman();
        else
            GiveTurnToPlayer();
    } else {
        // After the computer moved: it plays on alone, unless it is going
        // round in circles; else finish-for-me plays for the player; else
        // the player moves.
        if (ComputerPlaysOn(computerHome) && !repeated)
            ComputerMove();
        else if (Game.AutoPlay && !FinalResult() && !humanHome)
            ComputerMoveForHuman();
        else
            GiveTurnToPlayer();
    }
}

bool TPlayController::FinalResult() const {
    return Game.GameResult >= ResultDraw && Game.GameResult <= ResultSurrendered;
}

bool TPlayController::CanCommand() const {
    return Game.GamePhase == PhaseWaitingForHuman && !FinalResult();
}
