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
        Game.GamePhase = PhaseWaitingForHuman;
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

void TPlayController::FinishMove() {
    const int count = Game.PieceCount();
    const bool computerHome = HomeFilled(Game.ComputerPieces, Game.ComputerTargets, count);
    const bool humanHome = HomeFilled(Game.HumanPieces, Game.HumanTargets, count);
    const bool closed = (Game.HumanSide == 1 && Game.GamePhase == PhaseComputerMoving) ||
                        (Game.HumanSide == 2 && Game.GamePhase == PhaseHumanMoving) ||
                        Game.GameResult > ResultNone;
    EvaluateResult(computerHome, humanHome, closed);
    EndAutoPlayOnRepetition();
    ChooseNextTurn(computerHome, humanHome);
    if (Game.GamePhase == PhaseWaitingForHuman)
        ShowIdleCursor();
}

void TPlayController::EvaluateResult(bool computerHome, bool humanHome, bool closed) {
    int& result = Game.GameResult;
    if (result == ResultNone && closed) {
        ++Game.MoveNumber;
        Game.StatusDirty = true;
    }
    if (result == ResultNone) {
        if (computerHome)
            result = ResultComputerFinishedFirst;
        else if (humanHome)
            result = ResultHumanFinishedFirst;
    }
    if (result == ResultNone)
        return;
    const bool bothHome = computerHome && humanHome;
    const bool stillPlaying = result == ResultLost || result == ResultWon ||
                              result == ResultComputerFinishedFirst ||
                              result == ResultHumanFinishedFirst;
    if (closed && !bothHome && stillPlaying) {
        ++Game.ExtraMoves;
        Game.StatusDirty = true;
    }
    if (Game.ExtraMoves == 0) {
        if ((result == ResultComputerFinishedFirst && humanHome) ||
            (result == ResultHumanFinishedFirst && computerHome))
            result = ResultDraw;
    } else if (result == ResultComputerFinishedFirst || result == ResultHumanFinishedFirst) {
        result -= 10;
    }
    if ((result == ResultLost || result == ResultWon) && bothHome)
        result += 3;
}

// Played by the computer, two sides can block each other's homes so that
// neither ever fills, and the game would run on for good, taking no command
// but "Сдаюсь". A position met a third time gives the player their moves back
// with the board as it stands; the computer still answers a move made for
// them. Games that get on meet no position three times (docs/architecture.md
// has the figures).
void TPlayController::EndAutoPlayOnRepetition() {
    if (Game.AutoPlay && Game.AutoPlayPositions.Record(Game.PieceBoard, Game.GamePhase) >= 3)
        Game.AutoPlay = false;
}

void TPlayController::ChooseNextTurn(bool computerHome, bool humanHome) {
    const int result = Game.GameResult;
    const bool final = FinalResult();
    if (Game.GamePhase == PhaseHumanMoving) {
        if (result == ResultNone ||
            (!computerHome && (result == ResultWon || result == ResultHumanFinishedFirst)))
            ComputerMove();
        else if (Game.AutoPlay && !humanHome &&
                 (result == ResultLost || result == ResultComputerFinishedFirst))
            ComputerMoveForHuman();
        else
            Game.GamePhase = PhaseWaitingForHuman;
    } else {
        if (result > ResultNone && !final && !computerHome)
            ComputerMove();
        else if (Game.AutoPlay && !final && !humanHome)
            ComputerMoveForHuman();
        else
            Game.GamePhase = PhaseWaitingForHuman;
    }
}

bool TPlayController::FinalResult() const {
    return Game.GameResult >= ResultDraw && Game.GameResult <= ResultSurrendered;
}

bool TPlayController::CanCommand() const {
    return Game.GamePhase == PhaseWaitingForHuman && !FinalResult();
}
