#include "reference_search.h"

#include "move_rules.h"

#include <optional>

namespace {

// The mover's score with piece i on destination and every other piece where
// it stands, measured on the board from before the move.
double ScoreAfterMove(const TSearchPosition& node, int i, TPoint destination) {
    double sum = 0;
    for (int j = 1; j <= node.PieceCount; ++j) {
        const TCellPos piece = node.MoverPieces[j];
        const TPoint cell = j == i ? destination : TPoint{piece.X, piece.Y};
        sum += PieceDistance(cell.X, cell.Y, node.MoverTargets, node.PieceCount, node.Board,
                             node.MoverSide);
    }
    return sum;
}

TCandidateList Candidates(const TSearchPosition& node) {
    TCandidateList candidates;
    const auto valueAt = [&node](int x, int y) { return node.Board(x, y); };
    for (int i = 1; i <= node.PieceCount; ++i) {
        const TCellPos piece = node.MoverPieces[i];
        ForEachMove(TPoint{piece.X, piece.Y}, valueAt, [&](const TMovePath& path) {
            const TPoint destination = path.Destination();
            candidates.Append(
                {i, destination.X, destination.Y, path, ScoreAfterMove(node, i, destination)});
        });
    }
    return candidates;
}

// The node after the mover played the candidate, with the roles exchanged.
TSearchPosition NodeAfter(const TSearchPosition& node, const TMoveCandidate& candidate) {
    TSearchPosition next{node.OpponentPieces,  node.MoverPieces,  node.Board,
                         node.OpponentTargets, node.MoverTargets, node.OpponentSide,
                         node.MoverSide,       node.PieceCount};
    ApplyMove(next.Board, next.OpponentPieces, candidate.PieceIndex,
              {candidate.DestX, candidate.DestY});
    return next;
}

// The value of a node: at depth 1 and 2 its lowest rating, 0 without
// candidates; at depth 0 it fills the result instead.
double Search(int depth, const TSearchPosition& node, TSearchResult& top) {
    if (depth == 3)
        return 0;
    TCandidateList candidates = Candidates(node);
    std::optional<double> lowest;
    for (int c = 1; c <= candidates.Count(); ++c) {
        const double value = Search(depth + 1, NodeAfter(node, candidates[c]), top);
        const double rating = candidates[c].Score - value;
        if (depth == 0)
            top.BestMoves.Insert(c, rating);
        else if (!lowest || rating < *lowest)
            lowest = rating;
    }
    if (depth == 0)
        top.Candidates = std::move(candidates);
    return lowest.value_or(0);
}

} // namespace

TSearchResult ReferenceSearchMoves(const TSearchPosition& position) {
    TSearchResult result;
    Search(0, position, result);
    return result;
}
