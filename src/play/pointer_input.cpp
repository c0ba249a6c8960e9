#include "hop_tables.h"
#include "play_controller.h"

void TPlayController::FormMouseMove(int x, int y, int clientWidth, int clientHeight) {
    const TPoint cell = CellAtPointer(x, y, clientWidth, clientHeight);
    if (cell.X == 0) {
        Game.HoverX = 0;
        Game.HoverY = 0;
        Host.SetCursorSlot(CursorArrow);
        return;
    }
    if (cell.X == Game.HoverX && cell.Y == Game.HoverY)
        return;
    Game.HoverX = cell.X;
    Game.HoverY = cell.Y;
    if (Game.GamePhase > PhaseWaitingForHuman || Game.StepsLeft > 0)
        return;
    Host.SetCursorSlot(HumanPieceAt(cell.X, cell.Y) ? CursorOverPiece : CursorArrow);
    if (Game.ActiveX > 0)
        ShowPathTo(cell.X, cell.Y);
    Host.PresentFrame();
}

// Shows the shortest path of the selected piece to (x, y) and turns the piece
// towards it; with no path there, the last one found stays chosen, unmarked.
void TPlayController::ShowPathTo(int x, int y) {
    if (Game.ChosenPath > 0)
        Game.MarkPath(Game.ChosenPath, PathMarkNone);
    const int index = Game.FindPathTo(x, y);
    if (index == 0)
        return;
    Host.SetCursorSlot(CursorOverTarget);
    Game.ChosenPath = index;
    TurnTowards(Game.Paths[index]);
    Game.MarkPath(index, PathMarkShown);
}

// The click acts on the cell under the pointer at the click, so a press that
// arrives without a move before it (after a focus change, or from a touch
// screen) does not act on a cell the pointer has left.
void TPlayController::FormMouseDown(int x, int y, int clientWidth, int clientHeight) {
    FormMouseMove(x, y, clientWidth, clientHeight);
    if (FinalResult() || Game.GamePhase > PhaseWaitingForHuman || Game.StepsLeft > 0 ||
        Game.HoverX == 0 || Game.HoverY == 0)
        return;
    if (HumanPieceAt(Game.HoverX, Game.HoverY))
        SelectPiece();
    else
        StartHumanMove();
}

void TPlayController::SelectPiece() {
    if (Game.ActiveX > 0) {
        Game.InvalidateAround(Game.ActiveX, Game.ActiveY);
        SettleAbandonedTurn();
        Game.Board(Game.ActiveX, Game.ActiveY).Pose = RestingPose;
        Game.Board(Game.ActiveX, Game.ActiveY).PathMark = PathMarkNone;
    }
    Game.InvalidateAround(Game.HoverX, Game.HoverY);
    Game.ActiveX = Game.HoverX;
    Game.ActiveY = Game.HoverY;
    if (Game.ChosenPath > 0)
        Game.MarkPath(Game.ChosenPath, PathMarkNone);
    Game.ChosenPath = 0;
    Game.FindPaths(Game.ActiveX, Game.ActiveY);
    Game.Board(Game.ActiveX, Game.ActiveY).PathMark = PathMarkNone;
    Game.BouncePhase = 0;
    Game.TurnLeft = 0;
    Game.TurnLength = 0;
    Host.PresentFrame();
}

// Starts the shown move when the click is on its end; a turn still running
// is completed at once.
void TPlayController::StartHumanMove() {
    if (Game.ActiveX == 0 || Game.ChosenPath == 0)
        return;
    const TMovePath& path = Game.Paths[Game.ChosenPath];
    if (path.Destination() != TPoint{Game.HoverX, Game.HoverY})
        return;
    Game.MarkPath(Game.ChosenPath, PathMarkNone);
    SettleAbandonedTurn();
    Game.BouncePhase = 0;
    Game.TurnLength = 0;
    Game.StepsLeft = path.PointCount - 1;
    Game.StepFrame = HopFrames(path.Kind);
    Game.GamePhase = PhaseHumanMoving;
    Host.SetCursorSlot(CursorArrow);
    Host.PresentFrame();
}
