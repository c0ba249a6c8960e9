#pragma once

#include "computer_player.h"
#include "game_state.h"
#include "play_host.h"
#include "pointer_cell.h"

// Who moves when, the game commands, the 40 ms frame tick that animates every
// move, and pointer input. All state lives in the game; the controller only
// acts on it and reaches the window through the host.
class TPlayController {
public:
    TPlayController(TGame& game, TPlayHost& host, TTimeOfDayClock clock);

    // Turn flow.
    void ComputerMove();
    void ComputerMoveForHuman();
    void PlanTurn(int fromFacing, int toFacing);
    void FinishMove();

    // The "Игра" menu. Starting the program and accepting new settings begin a
    // game exactly as StartMenuClick does.
    void StartMenuClick();
    void SkipMenuClick();
    void GameOverMenuClick();
    void CmpGameMenuClick();

    // One tick of the 40 ms frame timer.
    void MainTimerTimer();

    // Pointer positions are client pixels of a client area showing the scene
    // scaled to fill it; by default the client area is the scene itself.
    void FormMouseMove(int x, int y, int clientWidth = SceneWidth, int clientHeight = SceneHeight);
    void FormMouseDown(int x, int y, int clientWidth = SceneWidth, int clientHeight = SceneHeight);
    // The keyboard serves only the menu.
    void FormKeyUp([[maybe_unused]] int key) {}

private:
    TGame& Game;
    TPlayHost& Host;
    TTimeOfDayClock Clock;

    // turn_flow.cpp
    void StartChosenMove(TCellList& moverPieces, const TCellList& opponentPieces,
                         const TCellList& moverTargets, const TCellList& opponentTargets,
                         int moverSide, int opponentSide);
    void TurnTowards(const TMovePath& path);
    void BookComputerChoice(TCellList& moverPieces, int pieceIndex, int moverSide);
    void EvaluateResult(bool computerHome, bool humanHome, bool closed);
    bool PositionRepeated(bool computerHome);
    bool ComputerPlaysOn(bool computerHome) const;
    void GiveTurnToPlayer();
    void ChooseNextTurn(bool computerHome, bool humanHome, bool repeated);
    bool FinalResult() const;
    bool CanCommand() const;

    // selection.cpp
    void ClearSelection();
    void SettleAbandonedTurn();
    void ShowIdleCursor();
    bool HumanPieceAt(int x, int y) const;

    // animation.cpp
    void AdvanceMove();
    void PlayHopFrame(const TMovePath& path);
    bool HopComplete() const;
    void CompleteHop(const TMovePath& path);
    void BookHop(int x, int y);
    void FaceNextHop(const TMovePath& path);
    void AdvanceBounce();
    bool AdvanceBlink();

    // pointer_input.cpp
    void ShowPathTo(int x, int y);
    void SelectPiece();
    void StartHumanMove();
};
