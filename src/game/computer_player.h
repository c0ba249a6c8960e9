#pragma once

#include "game_state.h"
#include "move_path.h"
#include "pseudo_random.h"
#include "search_position.h"

#include <functional>

// The local time of day, as TimeRandom reads it.
struct TTimeOfDay {
    int Hour = 0;        // 0..23
    int Minute = 0;      // 0..59
    int Second = 0;      // 0..59
    int Millisecond = 0; // 0..999
};

// The game layer reads no clock of its own: the shell passes the local wall
// clock, tests a fixed time.
using TTimeOfDayClock = std::function<TTimeOfDay()>;

// How far above the best rating a move may be rated and still be played.
double LevelFactor(int level);

// The best moves a level may choose among: Threshold is the best rating times
// the level's factor, K the number of leading entries rated at most that
// (at least 1). A negative best rating lets only the best move through.
struct TLevelChoice {
    double Threshold = 0;
    int K = 1;
};

// Only for a non-empty table.
TLevelChoice ChoiceForLevel(const TBestMoves& bestMoves, int level);

// The place in BestMoves (from 1) that r in [0, 1) picks among the first k:
// r * (k - 1) rounded to the nearest integer, halves to even, plus 1; never
// outside 1..k.
int PickPlace(double r, int k);

// A number in [0, 0.92) from one draw of the generator and the time of day,
// so that the choice among near-equal moves differs between runs.
double TimeRandom(TPseudoRandom& random, const TTimeOfDayClock& clock);

// Chooses the mover's move by the three-ply search and the level's tolerance.
// Returns false, with resultPath empty and pieceIndex untouched, when the
// mover cannot move. Nothing it reads is changed: the caller applies the move.
bool ChooseMove(const TCellList& moverPieces, const TCellList& opponentPieces,
                const TPieceBoard& board, const TCellList& moverTargets,
                const TCellList& opponentTargets, int moverSide, int opponentSide,
                TMovePath& resultPath, int& pieceIndex, const TGameSettings& settings,
                TPseudoRandom& random, const TTimeOfDayClock& clock);
