/*
 * Scores a cell's distance from a side's targets, and applies a move to both the compact board and
 * the piece list.
 */
#include "search_position.h"

double PieceDistance(int x, int y, const TCellList& targets, int count, const TPieceBoard& board,
                     int side) {
    double sum = 0;
    bool onTarget = false;
    for (int t = 1; t <= count; ++t) {
        const int tx = targets[t].X;
        const int ty = targets[t].Y;
        // A target the side already holds adds nothing, so a side holding every target scores 0
        // anywhere.
        if (board(tx, ty) != side)
            sum += (x - tx) * (x - tx) + (y - ty) * (y - ty);
        onTarget = onTarget || (tx == x && ty == y);
    }
    // Example: open targets at squared distances 1 and 4 sum to 5, which becomes 0.625 when (x, y)
    // is itself a target.
    return onTarget ? sum / 8 : sum;
}

void ApplyMove(TPieceBoard& board, TCellList& pieces, int pieceIndex, TPoint destination) {
    const TCellPos start = pieces[pieceIndex];
    board(destination.X, destination.Y) = board(start.X, start.Y);
    board(start.X, start.Y) = 0;
    pieces[pieceIndex] = {static_cast<std::int8_t>(destination.X),
                          static_cast<std::int8_t>(destination.Y)};
}
