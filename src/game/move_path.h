#pragma once

#include "board_geometry.h"
#include "one_based.h"

#include <cstdint>

enum TMoveKind : std::int32_t { MoveNone = 0, MoveStep = 1, MoveJumps = 2 };

// One move as the cells the piece passes through: Points[1] is the start,
// Points[PointCount] the destination, the cells between are the landing cells
// of a jump chain. Points past PointCount are left over and mean nothing.
// A chain keeps the parity of x and of y, so it visits at most 16 cells;
// the places of a path are never exhausted.
inline constexpr int MaxPathPoints = 64;

struct TMovePath {
    TOneBased<TPoint, MaxPathPoints> Points;
    std::int32_t PointCount = 0;
    std::int32_t Kind = MoveNone;

    TPoint Start() const { return Points[1]; }
    TPoint Destination() const { return Points[PointCount]; }
};

// Entries 1..4 are the single steps right, down, left, up; entry d + 4 is the
// jump in direction d. This order fixes the order of every move list and the
// computer player's tie-breaks.
inline constexpr TOneBased<TPoint, 8> DirectionTable{
    {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {2, 0}, {0, 2}, {-2, 0}, {0, -2}}}};

inline constexpr int DirectionCount = 4;
