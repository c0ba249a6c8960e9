#pragma once

#include "board_geometry.h"

#include <cstdint>
#include <vector>

// How often each position has come up: where the pieces of both sides stand
// (a side value per cell) and which side moved last.
class TPositionHistory {
public:
    void Clear() { Seen.clear(); }

    // Counts one more occurrence of the position and returns how many there
    // have been, this one included.
    int Record(const TGrid8<std::int8_t>& pieceBoard, int lastMover);

private:
    struct TEntry {
        TGrid8<std::int8_t> Board;
        int LastMover = 0;
        int Count = 0;
    };
    // As long as the game so far at most: a linear search is plenty.
    std::vector<TEntry> Seen;
};
