/*
 * Checks, for every home size and every position in its corpus, that SearchMoves returns the same
 * result as ReferenceSearchMoves, field by field. SameResult walks the candidates and then the
 * best moves, and returns the first difference as a failure message showing where the two searches
 * part. Describe turns paths, candidates and positions into text for those messages and for the
 * candidate comparison itself.
 */
#include "move_search.h"
#include "reference_search.h"
#include "search_corpus.h"

#include <gtest/gtest.h>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Describe(const TMovePath& path) {
    std::ostringstream text;
    text << "kind " << path.Kind << " path";
    for (int k = 1; k <= path.PointCount; ++k)
        text << " " << path.Points[k].X << "," << path.Points[k].Y;
    return text.str();
}

// Scores in full precision: the game's search must give them exactly.
std::string Describe(const TMoveCandidate& candidate) {
    std::ostringstream text;
    // max_digits10 prints enough digits to tell any two different doubles apart, so comparing this
    // text compares the scores exactly.
    text << std::setprecision(std::numeric_limits<double>::max_digits10) << "piece "
         << candidate.PieceIndex << " to " << candidate.DestX << "," << candidate.DestY << " score "
         << candidate.Score << " " << Describe(candidate.Path);
    return text.str();
}

// The first field in which the two results differ, if any.
testing::AssertionResult SameResult(const TSearchResult& game, const TSearchResult& reference) {
    if (game.Candidates.Count() != reference.Candidates.Count())
        return testing::AssertionFailure() << "candidate count " << game.Candidates.Count()
                                           << " against " << reference.Candidates.Count();
    // Candidates are compared through their text, which covers the piece, destination, score and
    // every path point at once.
    for (int c = 1; c <= game.Candidates.Count(); ++c)
        if (Describe(game.Candidates[c]) != Describe(reference.Candidates[c]))
            return testing::AssertionFailure()
                   << "candidate " << c << ": " << Describe(game.Candidates[c]) << " against "
                   << Describe(reference.Candidates[c]);
    if (game.BestMoves.Count != reference.BestMoves.Count)
        return testing::AssertionFailure() << "best-move count " << game.BestMoves.Count
                                           << " against " << reference.BestMoves.Count;
    for (int i = 1; i <= game.BestMoves.Count; ++i) {
        const TBestMove a = game.BestMoves.Entries[i];
        const TBestMove b = reference.BestMoves.Entries[i];
        // Best moves use TBestMove's own equality, and the message gives the candidate index and
        // rating from each side.
        if (!(a == b))
            return testing::AssertionFailure()
                   << "best move " << i << ": candidate " << a.CandidateIndex << " rating "
                   << a.Rating << " against candidate " << b.CandidateIndex << " rating "
                   << b.Rating;
    }
    return testing::AssertionSuccess();
}

std::string Describe(const TSearchPosition& position) {
    std::ostringstream text;
    text << "mover " << position.MoverSide << ":";
    for (int i = 1; i <= position.PieceCount; ++i)
        text << " " << int{position.MoverPieces[i].X} << "," << int{position.MoverPieces[i].Y};
    text << "; opponent " << position.OpponentSide << ":";
    for (int i = 1; i <= position.PieceCount; ++i)
        text << " " << int{position.OpponentPieces[i].X} << ","
             << int{position.OpponentPieces[i].Y};
    // Only the first target is printed.
    text << "; targets from " << int{position.MoverTargets[1].X} << ","
         << int{position.MoverTargets[1].Y};
    return text.str();
}

} // namespace

// Lets googletest show a home size as "4 by 2" in its messages.
void PrintTo(const THomeSize& home, std::ostream* os) {
    *os << home.Width << " by " << home.Height;
}

class SearchEquivalence : public testing::TestWithParam<THomeSize> {};

// Each instance is named after its home size, for example 4x2.
INSTANTIATE_TEST_SUITE_P(AllHomeSizes, SearchEquivalence, testing::ValuesIn(AllHomeSizes()),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

TEST_P(SearchEquivalence, GameSearchEqualsTheFullSearchFieldByField) {
    // The test stops at the first position that differs, and prints that position's pieces.
    for (const TSearchPosition& position : PositionCorpus(GetParam()))
        ASSERT_TRUE(SameResult(SearchMoves(position), ReferenceSearchMoves(position)))
            << Describe(position);
}
