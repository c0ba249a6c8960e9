#pragma once

// The move rules, written once for every board the game keeps: the cell
// records of the window and the compact byte board of the computer player.
// A board is read through valueAt(x, y): 0 is an empty cell, a value above 0
// a piece of either side. Nothing on the board changes while moves are
// searched, so the moving piece's start cell still counts as occupied.

#include "move_path.h"

// Extends the jump chain held in work.Points[1..depth] by one jump in
// direction d, reports it, and goes on depth first in direction order. A jump
// goes over a piece onto an empty cell that the chain has not occupied yet.
template <typename ValueAt, typename Visit>
void ExtendJumps(TMovePath& work, int depth, int d, const ValueAt& valueAt, Visit& visit) {
    const TPoint from = work.Points[depth];
    const TPoint landing = from + DirectionTable[d + DirectionCount];
    const TPoint over = from + DirectionTable[d];
    if (!OnBoard(landing.X, landing.Y) || valueAt(landing.X, landing.Y) != 0 ||
        valueAt(over.X, over.Y) <= 0)
        return;
    for (int k = 1; k <= depth; ++k)
        if (work.Points[k] == landing)
            return;
    ++depth;
    work.Points[depth] = landing;
    work.PointCount = depth;
    work.Kind = MoveJumps;
    visit(static_cast<const TMovePath&>(work));
    for (int e = 1; e <= DirectionCount; ++e)
        ExtendJumps(work, depth, e, valueAt, visit);
}

// Reports every legal move of the piece on start, in list order: for each
// direction the step, then every jump chain whose first jump goes that way.
template <typename ValueAt, typename Visit>
void ForEachMove(TPoint start, const ValueAt& valueAt, Visit&& visit) {
    TMovePath step;
    step.Points[1] = start;
    step.PointCount = 2;
    step.Kind = MoveStep;
    TMovePath chain;
    chain.Points[1] = start;
    for (int d = 1; d <= DirectionCount; ++d) {
        const TPoint next = start + DirectionTable[d];
        if (OnBoard(next.X, next.Y) && valueAt(next.X, next.Y) == 0) {
            step.Points[2] = next;
            visit(static_cast<const TMovePath&>(step));
        }
        ExtendJumps(chain, 1, d, valueAt, visit);
    }
}
