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

// Applies in every state; the text shows with the next frame. A selected
// piece is dropped, as by the other commands: the board takes no more
// clicks, so it must not go on bouncing and showing paths. Its frame shows it
// at rest at once; a running move completes.
void TPlayController::GameOverMenuClick() {
    Game.GameResult = ResultSurrendered;
    if (Game.GamePhase == PhaseWaitingForHuman && Game.ActiveX > 0) {
        ClearSelection();
        Host.PresentFrame();
    }
}

void TPlayController::CmpGameMenuClick() {
    if (!CanCommand())
        return;
    ClearSelection();
    Game.AutoPlay = true;
    ComputerMoveForHuman();
}
