/*
 * Counts repeats of a position by a linear scan and adds a new entry the first time it appears.
 */
#include "position_history.h"

int TPositionHistory::Record(const TGrid8<std::int8_t>& pieceBoard, int lastMover) {
    for (TEntry& entry : Seen)
        if (entry.LastMover == lastMover && entry.Board == pieceBoard)
            return ++entry.Count;
    Seen.push_back({pieceBoard, lastMover, 1});
    return 1;
}
