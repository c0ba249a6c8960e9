#include "play_controller.h"

void TPlayController::StartMenuClick() {
    if (Game.GamePhase != PhaseWaitingForHuman)
        return;
    ClearSelection();
    Game.NewGame();
    if (Game.HumanSide == 2)
        ComputerMove();
    else
        Host.PresentFrame(); // the new board shows at once, not at the next blink
}

void TPlayController::SkipMenuClick() {
    if (!CanCommand())
        return;
    ClearSelection();
    ComputerMove();
}

// Applies in every state; the text shows with the next frame.
void TPlayController::GameOverMenuClick() {
    Game.GameResult = ResultSurrendered;
}

void TPlayController::CmpGameMenuClick() {
    if (!CanCommand())
        return;
    ClearSelection();
    Game.AutoPlay = true;
    Game.AutoPlayPositions.Clear();
    ComputerMoveForHuman();
}
