/*
 * Bit-mask form of the move rules for the search: it builds the empty and piece masks from the
 * compact board, then floods a piece's jump chains to find its destinations and the cells those
 * depend on.
 */
#include "search_reach.h"

namespace {

constexpr TCellMask FirstRow = 0x0101010101010101ull; // y = 1
constexpr TCellMask LastRow = 0x8080808080808080ull;  // y = 8

// The cells one place away in direction d (1 right, 2 down, 3 left, 4 up);
// cells shifted off the board drop out.
TCellMask Shift(TCellMask cells, int d) {
    switch (d) {
    case 1:
        // A move in x is a whole column of 8 bits, and bits pushed past either end of the 64-bit
        // mask drop out.
        return cells << BoardSize;
    case 2:
        // A one-bit shift carries y = 8 of one column onto y = 1 of the next, so that row is
        // cleared; the up shift clears y = 8 for the same reason.
        return (cells << 1) & ~FirstRow;
    case 3:
        return cells >> BoardSize;
    default:
        return (cells >> 1) & ~LastRow;
    }
}

TCellMask Neighbours(TCellMask cells) {
    TCellMask around = 0;
    for (int d = 1; d <= DirectionCount; ++d)
        around |= Shift(cells, d);
    return around;
}

} // namespace

TOccupancy OccupancyOf(const TPieceBoard& board) {
    TOccupancy occupancy;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y) {
            if (board(x, y) == 0)
                occupancy.Empty |= CellBit(x, y);
            if (board(x, y) > 0)
                occupancy.Pieces |= CellBit(x, y);
        }
    return occupancy;
}

TReach ReachFrom(TCellMask start, const TOccupancy& occupancy) {
    TCellMask reached = start;
    TCellMask frontier = start;
    while (frontier != 0) {
        TCellMask landings = 0;
        for (int d = 1; d <= DirectionCount; ++d)
            landings |= Shift(Shift(frontier, d) & occupancy.Pieces, d);
        // The start is in reached, so the flood never lands back on it.
        frontier = landings & occupancy.Empty & ~reached;
        reached |= frontier;
    }
    const TCellMask near = Neighbours(reached);
    TReach reach;
    // The start's empty neighbours are the step destinations; the start itself is never a
    // destination.
    reach.Destinations = (reached & ~start) | (Neighbours(start) & occupancy.Empty);
    // Touched adds the jumped-over cells and the landing cells beyond them to the reached cells.
    reach.Touched = reached | near | Neighbours(near);
    return reach;
}
