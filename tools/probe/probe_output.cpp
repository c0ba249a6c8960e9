/*
 * Prints, as plain text lines, what the computer player's search answers for one position.
 * WriteChoice lists the candidates, the ranked best moves and the level's threshold and k, and,
 * when a time value is given, the move that value picks. WritePaths copies the owners of a piece
 * board into a fresh TGame and lists the paths and the reachable cells for one piece. Both print
 * paths through WriteCells.
 */
#include "probe_output.h"

#include "computer_player.h"

#include <iomanip>

namespace {

// Points are read from index 1 through PointCount, each written as a space and x,y. The line
// always ends, so a path with no points gives just a newline.
void WriteCells(std::ostream& out, const TMovePath& path) {
    for (int k = 1; k <= path.PointCount; ++k)
        out << ' ' << path.Points[k].X << ',' << path.Points[k].Y;
    out << '\n';
}

} // namespace

void WriteChoice(std::ostream& out, const TSearchResult& result, int level,
                 std::optional<double> r) {
    // With no best moves nothing else is written, so no threshold or pick line appears and Entries
    // is never indexed.
    if (result.BestMoves.Count == 0) {
        out << "no move\n";
        return;
    }
    // The fixed three-decimal format stays set on out after return, so later floating values the
    // caller writes come out the same way.
    out << std::fixed << std::setprecision(3);
    for (int c = 1; c <= result.Candidates.Count(); ++c) {
        const TMoveCandidate& candidate = result.Candidates[c];
        out << "candidate " << c << " piece " << candidate.PieceIndex << " kind "
            << candidate.Path.Kind << " score " << candidate.Score << " path";
        WriteCells(out, candidate.Path);
    }
    for (int i = 1; i <= result.BestMoves.Count; ++i)
        out << "best " << i << " candidate " << result.BestMoves.Entries[i].CandidateIndex
            << " rating " << result.BestMoves.Entries[i].Rating << '\n';
    const TLevelChoice choice = ChoiceForLevel(result.BestMoves, level);
    out << "threshold " << choice.Threshold << " k " << choice.K << '\n';
    if (r) {
        // The level's k and r choose a place in the best-move list, and that entry names its move
        // by index into Candidates.
        const int place = PickPlace(*r, choice.K);
        const int index = result.BestMoves.Entries[place].CandidateIndex;
        out << "pick " << place << " candidate " << index << " piece "
            << result.Candidates[index].PieceIndex << " path";
        WriteCells(out, result.Candidates[index].Path);
    }
}

void WritePaths(std::ostream& out, const TPieceBoard& board, TPoint piece) {
    // Only each cell's Owner is copied from board, so the paths found follow from piece placement
    // alone.
    TGame game;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            game.Board(x, y).Owner = board(x, y);
    game.FindPaths(piece.X, piece.Y);
    for (int i = 1; i <= game.Paths.Count(); ++i) {
        out << "path " << i << " kind " << game.Paths[i].Kind;
        WriteCells(out, game.Paths[i]);
    }
    // Every cell of the board is asked for, and only the cells whose FindPathTo index is nonzero
    // get a line.
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (const int index = game.FindPathTo(x, y); index != 0)
                out << "to " << x << ',' << y << ' ' << index << '\n';
}
