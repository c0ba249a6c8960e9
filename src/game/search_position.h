#pragma once

#include "board_geometry.h"
#include "game_state.h"
#include "move_candidate.h"

#include <cstdint>

using TPieceBoard = TGrid8<std::int8_t>;

// What the computer player reads: the compact board (consistent with both
// piece lists, as the game keeps it), both sides' pieces and targets, and
// their side values. The same search serves the computer and, with every
// input exchanged, the human's side.
struct TSearchPosition {
    TCellList MoverPieces;
    TCellList OpponentPieces;
    TPieceBoard Board;
    TCellList MoverTargets;
    TCellList OpponentTargets;
    int MoverSide = 1;
    int OpponentSide = 2;
    int PieceCount = 0; // N, entries 1..N of all four lists are valid
};

// The whole outcome of a search: every first move in generation order (a
// pick refers to it by index) and the best-rated ones among them.
struct TSearchResult {
    TCandidateList Candidates;
    TBestMoves BestMoves;
};

// How far the cell (x, y) lies from the side's target home: the squared
// distances to every target not yet held by the side, an eighth of it when
// (x, y) is a target itself. Lower is better.
double PieceDistance(int x, int y, const TCellList& targets, int count, const TPieceBoard& board,
                     int side);

// The mover with its piece moved: what a search node hands on to the next.
void ApplyMove(TPieceBoard& board, TCellList& pieces, int pieceIndex, TPoint destination);
