#include "play_controller.h"

// Drops the selected piece: its path marks, its bounce and any turn it was
// still making, so the next move starts from a piece at rest.
void TPlayController::ClearSelection() {
    if (Game.ChosenPath > 0)
        Game.MarkPath(Game.ChosenPath, PathMarkNone);
    Game.ChosenPath = 0;
    if (Game.ActiveX > 0) {
        SettleAbandonedTurn();
        TBoardCell& piece = Game.Board(Game.ActiveX, Game.ActiveY);
        piece.Pose = RestingPose;
        piece.PathMark = PathMarkNone;
        Game.InvalidateAround(Game.ActiveX, Game.ActiveY);
    }
    Game.ActiveX = 0;
    Game.ActiveY = 0;
    Game.TurnLeft = 0;
    Game.TurnLength = 0;
    Game.BouncePhase = 0;
}

// A turn cut short would leave the piece on a diagonal facing, which only the
// resting pose can show; it takes the facing the turn was heading for.
void TPlayController::SettleAbandonedTurn() {
    if (Game.ActiveX > 0 && Game.TurnLeft > 0)
        Game.Board(Game.ActiveX, Game.ActiveY).Facing = Game.TurnSteps[Game.TurnLength];
    Game.TurnLeft = 0;
}

void TPlayController::ShowIdleCursor() {
    Host.SetCursorSlot(HumanPieceAt(Game.HoverX, Game.HoverY) ? CursorOverPiece : CursorArrow);
}

bool TPlayController::HumanPieceAt(int x, int y) const {
    return OnBoard(x, y) && Game.Board(x, y).Owner == Game.HumanSide;
}
