#include "move_search.h"

#include "move_rules.h"
#include "search_reach.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <optional>

// Every shortcut here is exact: the results equal, field by field, those of
// searching every node in full.
// - All scores are counted in eighths, as integers. Every distance is a sum of
//   squares, divided by 8 on a target cell, so every score and rating is a
//   multiple of 1/8 far below 2^50: double arithmetic on them is exact too,
//   and the order of summation does not matter.
// - A candidate's score differs from its node's base score (the sum over the
//   mover's pieces) only in the moving piece's term, read from a table of the
//   distance of every cell.
// - Chains of one piece to one cell give one position: it is rated once. The
//   top-level list still keeps every chain, in order, since a pick refers to
//   it.
// - The nodes below the top level need only the set of destinations of each
//   piece, not the chains (see ReachFrom), and the value of a depth-2 node is
//   the smallest score among the mover's moves, so no list is built there.
// - A reply changes two cells; a piece's destinations are computed again only
//   when one of them lies among the cells its destinations were read from.
// - Which targets a side holds changes only by that side's own moves, so the
//   opponent's table holds for the whole search and the mover's for
//   everything below one first move.

namespace {

using TDistanceTable = std::array<int, BoardSize * BoardSize>; // eighths, by CellIndex

TDistanceTable DistanceTable(const TCellList& targets, int count, const TPieceBoard& board,
                             int side) {
    TDistanceTable table{};
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            table[static_cast<std::size_t>(CellIndex(x, y))] =
                static_cast<int>(PieceDistance(x, y, targets, count, board, side) * 8);
    return table;
}

int DistanceAt(const TDistanceTable& table, TCellPos cell) {
    return table[static_cast<std::size_t>(CellIndex(cell.X, cell.Y))];
}

int BaseScore(const TDistanceTable& table, const TCellList& pieces, int count) {
    int sum = 0;
    for (int i = 1; i <= count; ++i)
        sum += DistanceAt(table, pieces[i]);
    return sum;
}

// How much the piece's best move to one of the destinations changes its
// side's score; nothing when it has none.
std::optional<int> BestChange(const TDistanceTable& table, TCellPos piece, TCellMask destinations) {
    if (destinations == 0)
        return std::nullopt;
    int lowest = std::numeric_limits<int>::max();
    for (; destinations != 0; destinations &= destinations - 1)
        lowest = std::min(lowest, table[static_cast<std::size_t>(std::countr_zero(destinations))]);
    return lowest - DistanceAt(table, piece);
}

// One side's pieces in one position: where each can go, and the best change
// of the side's score each can make.
struct TSideMoves {
    std::array<TReach, MaxPieces + 1> Reach{};
    std::array<std::optional<int>, MaxPieces + 1> Change{};

    void Update(int i, TCellPos piece, const TOccupancy& occupancy, const TDistanceTable& table) {
        const auto at = static_cast<std::size_t>(i);
        Reach[at] = ReachFrom(CellBit(piece), occupancy);
        Change[at] = BestChange(table, piece, Reach[at].Destinations);
    }
};

// The mover after one first move, as every node below that move sees it.
struct TMoverAfterMove {
    TCellList Pieces;
    TDistanceTable Table;
    int Base = 0;
    TSideMoves Moves;
};

class TFastSearch {
public:
    explicit TFastSearch(const TSearchPosition& position);
    TSearchResult Run();

private:
    const TSearchPosition& Position;
    const int Count;
    const TOccupancy RootOccupancy;
    const TCellMask MoverTargetCells;
    const TDistanceTable MoverTable;
    const TDistanceTable OpponentTable;
    const int MoverBase;
    const int OpponentBase;
    TSideMoves RootMover;
    TSideMoves RootOpponent;

    int ReplyValueAfter(int pieceIndex, TPoint destination) const;
    TMoverAfterMove MoverAfter(int pieceIndex, TPoint destination, const TOccupancy& occupancy,
                               TCellMask changed) const;
    int AnswerValue(const TMoverAfterMove& mover, const TOccupancy& occupancy,
                    TCellMask changed) const;
};

TCellMask CellsOf(const TCellList& cells, int count) {
    TCellMask mask = 0;
    for (int i = 1; i <= count; ++i)
        mask |= CellBit(cells[i]);
    return mask;
}

TFastSearch::TFastSearch(const TSearchPosition& position)
    : Position(position), Count(position.PieceCount), RootOccupancy(OccupancyOf(position.Board)),
      MoverTargetCells(CellsOf(position.MoverTargets, Count)),
      MoverTable(DistanceTable(position.MoverTargets, Count, position.Board, position.MoverSide)),
      OpponentTable(
          DistanceTable(position.OpponentTargets, Count, position.Board, position.OpponentSide)),
      MoverBase(BaseScore(MoverTable, position.MoverPieces, Count)),
      OpponentBase(BaseScore(OpponentTable, position.OpponentPieces, Count)) {
    for (int i = 1; i <= Count; ++i) {
        RootMover.Update(i, position.MoverPieces[i], RootOccupancy, MoverTable);
        RootOpponent.Update(i, position.OpponentPieces[i], RootOccupancy, OpponentTable);
    }
}

TSearchResult TFastSearch::Run() {
    TSearchResult result;
    // Rating in eighths of each first move, by piece and destination cell.
    std::array<std::optional<int>, (MaxPieces + 1) * BoardSize * BoardSize> ratings{};
    const auto valueAt = [this](int x, int y) { return Position.Board(x, y); };
    for (int i = 1; i <= Count; ++i) {
        const TCellPos piece = Position.MoverPieces[i];
        ForEachMove(TPoint{piece.X, piece.Y}, valueAt, [&](const TMovePath& path) {
            const TPoint destination = path.Destination();
            const int to = CellIndex(destination.X, destination.Y);
            const int score = MoverBase - DistanceAt(MoverTable, piece) +
                              MoverTable[static_cast<std::size_t>(to)];
            result.Candidates.Append({i, destination.X, destination.Y, path, score / 8.0});
            auto& rating = ratings[static_cast<std::size_t>(i * BoardSize * BoardSize + to)];
            if (!rating)
                rating = score - ReplyValueAfter(i, destination);
            result.BestMoves.Insert(result.Candidates.Count(), *rating / 8.0);
        });
    }
    return result;
}

// The value of the opponent's node after a first move: its lowest reply
// score minus the value of the mover's answer to that reply; 0 when it
// cannot move.
int TFastSearch::ReplyValueAfter(int pieceIndex, TPoint destination) const {
    const TCellMask from = CellBit(Position.MoverPieces[pieceIndex]);
    const TCellMask to = CellBit(destination.X, destination.Y);
    TOccupancy occupancy = RootOccupancy;
    occupancy.Move(from, to);
    const TCellMask changed = from | to;
    const TMoverAfterMove mover = MoverAfter(pieceIndex, destination, occupancy, changed);

    std::optional<int> lowest;
    for (int k = 1; k <= Count; ++k) {
        const TCellPos piece = Position.OpponentPieces[k];
        const TReach& rootReach = RootOpponent.Reach[static_cast<std::size_t>(k)];
        const TCellMask destinations = (rootReach.Touched & changed) != 0
                                           ? ReachFrom(CellBit(piece), occupancy).Destinations
                                           : rootReach.Destinations;
        const int base = OpponentBase - DistanceAt(OpponentTable, piece);
        for (TCellMask left = destinations; left != 0; left &= left - 1) {
            const TCellMask reply = left & -left;
            TOccupancy afterReply = occupancy;
            afterReply.Move(CellBit(piece), reply);
            const int score =
                base + OpponentTable[static_cast<std::size_t>(std::countr_zero(reply))];
            const int value = score - AnswerValue(mover, afterReply, CellBit(piece) | reply);
            if (!lowest || value < *lowest)
                lowest = value;
        }
    }
    return lowest.value_or(0);
}

TMoverAfterMove TFastSearch::MoverAfter(int pieceIndex, TPoint destination,
                                        const TOccupancy& occupancy, TCellMask changed) const {
    TMoverAfterMove mover;
    mover.Pieces = Position.MoverPieces;
    TPieceBoard board = Position.Board;
    ApplyMove(board, mover.Pieces, pieceIndex, destination);
    const bool targetsChanged = (changed & MoverTargetCells) != 0;
    mover.Table = targetsChanged
                      ? DistanceTable(Position.MoverTargets, Count, board, Position.MoverSide)
                      : MoverTable;
    mover.Base = BaseScore(mover.Table, mover.Pieces, Count);
    mover.Moves = RootMover;
    for (int i = 1; i <= Count; ++i)
        if (targetsChanged || i == pieceIndex ||
            (RootMover.Reach[static_cast<std::size_t>(i)].Touched & changed) != 0)
            mover.Moves.Update(i, mover.Pieces[i], occupancy, mover.Table);
    return mover;
}

// The value of the mover's node after a reply: its lowest score, or 0 when
// it cannot move.
int TFastSearch::AnswerValue(const TMoverAfterMove& mover, const TOccupancy& occupancy,
                             TCellMask changed) const {
    std::optional<int> lowest;
    for (int i = 1; i <= Count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const TCellPos piece = mover.Pieces[i];
        const std::optional<int> change =
            (mover.Moves.Reach[at].Touched & changed) != 0
                ? BestChange(mover.Table, piece, ReachFrom(CellBit(piece), occupancy).Destinations)
                : mover.Moves.Change[at];
        if (change && (!lowest || *change < *lowest))
            lowest = change;
    }
    return lowest ? mover.Base + *lowest : 0;
}

} // namespace

TSearchResult SearchMoves(const TSearchPosition& position) {
    return TFastSearch(position).Run();
}
