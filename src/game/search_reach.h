#pragma once

#include "search_position.h"

#include <cstdint>

// A set of board cells, one bit per cell in the compact board's byte order:
// cell (x, y) is bit CellIndex(x, y).
using TCellMask = std::uint64_t;

constexpr TCellMask CellBit(int x, int y) {
    return TCellMask{1} << CellIndex(x, y);
}
inline TCellMask CellBit(TCellPos cell) {
    return CellBit(cell.X, cell.Y);
}

// The board as the move rules read it: empty cells, and cells holding a
// piece that can be jumped over (a value above 0).
struct TOccupancy {
    TCellMask Empty = 0;
    TCellMask Pieces = 0;

    void Move(TCellMask from, TCellMask to) {
        Empty = (Empty | from) & ~to;
        Pieces = (Pieces & ~from) | to;
    }
};

TOccupancy OccupancyOf(const TPieceBoard& board);

// Where one piece can move, and which cells it depends on.
struct TReach {
    // Every cell the piece can end a move on: the empty neighbours and every
    // cell some jump chain lands on.
    TCellMask Destinations = 0;
    // The cells whose state the answer was read from: a change of state
    // outside them leaves Destinations as it is.
    TCellMask Touched = 0;
};

// The destinations of every move of the piece on start, by the move rules.
// Chains need no listing here: a chain may not land twice on one cell, but
// any cell a sequence of jumps reaches is also reached by a chain that never
// repeats a cell (the shortest one), and the board does not change during a
// chain; so the chains' destinations are exactly the cells connected to the
// start by jumps.
TReach ReachFrom(TCellMask start, const TOccupancy& occupancy);
