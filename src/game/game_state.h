#pragma once

#include "block_list.h"
#include "board_cell.h"
#include "board_geometry.h"
#include "move_path.h"
#include "one_based.h"
#include "position_history.h"
#include "pseudo_random.h"

#include <cstdint>

inline constexpr int MaxPieces = 16;

// Cells of one side's pieces or targets; entries 1..N are valid, and a piece
// keeps its index for the whole game.
using TCellList = TOneBased<TCellPos, MaxPieces>;
using TPathList = TBlockList<TMovePath>;

enum TGamePhase : std::int32_t {
    PhaseWaitingForHuman = 0,
    PhaseComputerMoving = 1,
    PhaseHumanMoving = 2,
    PhaseNewGame = 3,
};

enum TGameResult : std::int32_t {
    ResultNone = 0,
    ResultLost = 1,
    ResultWon = 2,
    ResultDraw = 3,
    ResultLostGameOver = 4,
    ResultWonGameOver = 5,
    ResultSurrendered = 6,
    ResultComputerFinishedFirst = 11,
    ResultHumanFinishedFirst = 12,
};

// Kept in memory only: every run starts with these defaults.
struct TGameSettings {
    int HomeWidth = 4;  // 1..4
    int HomeHeight = 2; // 1..4
    int Level = 3;      // 1 novice, 2 amateur, 3 professional
};

// The whole state of one game: the board in both forms, the piece and target
// lists, sides, settings, counters, and the fields of the play in progress.
struct TGame {
    TGrid8<TBoardCell> Board;
    TGrid8<std::int8_t> PieceBoard; // side value per cell; what the computer reads

    TCellList HumanPieces;
    TCellList ComputerPieces;
    TCellList HumanTargets;    // the top-left home
    TCellList ComputerTargets; // the bottom-right home

    // Side 1 moves first; NewGame swaps them, so the first game gives the human side 1.
    int HumanSide = 2;
    int ComputerSide = 1;

    TGameSettings Settings;

    TGamePhase GamePhase = PhaseWaitingForHuman;
    std::int32_t MoveNumber = 0;
    std::int32_t ExtraMoves = 0;
    TGameResult GameResult = ResultNone;
    bool StatusDirty = false;
    bool AutoPlay = false;
    // Positions met since the turn was last the player's.
    TPositionHistory UnattendedPositions;

    // The play in progress.
    int HoverX = 0; // cell under the pointer, 0 when off the board
    int HoverY = 0;
    int ActiveX = 0; // selected or moving piece; ActiveX 0 means none
    int ActiveY = 0;
    TPathList Paths;
    int ChosenPath = 0; // index into Paths, 0 none
    int StepsLeft = 0;  // hops of the running move still to play
    int StepFrame = 0;
    TOneBased<int, 8> TurnSteps;
    int TurnLength = 0;
    int TurnLeft = 0;
    int BouncePhase = 0;
    int BlinkTimer = 0;

    TPseudoRandom Random;

    int PieceCount() const { return Settings.HomeWidth * Settings.HomeHeight; }

    void NewGame();
    void MarkPath(int pathIndex, int value);
    void InvalidateAround(int x, int y);
    void FindPaths(int x, int y);
    int FindPathTo(int x, int y) const;

private:
    void SetUpCell(int x, int y);
    void PlacePiece(int x, int y, int side, TCellList& pieces, TCellList& targets, int& count);
};

// The facing of a hop whose start minus destination is (dx, dy); 0 for none.
int DirectionOf(int dx, int dy);

// Whether the first count pieces stand on all of the first count targets.
bool HomeFilled(const TCellList& pieces, const TCellList& targets, int count);
