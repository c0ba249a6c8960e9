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
    text << "; targets from " << int{position.MoverTargets[1].X} << ","
         << int{position.MoverTargets[1].Y};
    return text.str();
}

struct THomeSize {
    int Width;
    int Height;
};

void PrintTo(const THomeSize& home, std::ostream* os) {
    *os << home.Width << " by " << home.Height;
}

// The full search costs about the cube of the number of moves per node, so
// the larger homes get fewer positions: the suite must stay quick, also under
// the sanitizers.
std::vector<TSearchPosition> CorpusFor(THomeSize home) {
    const int count = home.Width * home.Height;
    const int games = count <= 4 ? 8 : 1;
    const int every = count <= 9 ? 1 : count <= 12 ? 4 : 16;
    const int drawn = count <= 4 ? 40 : count <= 9 ? 20 : 3;
    std::vector<TSearchPosition> corpus;
    for (const bool fromTopLeft : {true, false})
        for (const int side : {1, 2})
            corpus.push_back(OpeningPosition(home.Width, home.Height, fromTopLeft, side));
    const std::vector<TSearchPosition> played =
        SelfPlayPositions(home.Width, home.Height, games, 80);
    for (std::size_t i = 0; i < played.size(); i += static_cast<std::size_t>(every))
        corpus.push_back(played[i]);
    TPseudoRandom random;
    random.Seed = static_cast<std::uint32_t>(count);
    for (int i = 0; i < drawn; ++i)
        corpus.push_back(RandomPosition(random, home.Width, home.Height));
    for (int kept = 0; kept < drawn;) {
        const TSearchPosition dense = DensePosition(random, home.Width, home.Height);
        if (FirstMoveCount(dense) > 100)
            continue;
        corpus.push_back(dense);
        ++kept;
    }
    return corpus;
}

} // namespace

class SearchEquivalence : public testing::TestWithParam<THomeSize> {};

INSTANTIATE_TEST_SUITE_P(AllHomeSizes, SearchEquivalence, testing::ValuesIn([] {
                             std::vector<THomeSize> sizes;
                             for (int width = 1; width <= 4; ++width)
                                 for (int height = 1; height <= 4; ++height)
                                     sizes.push_back({width, height});
                             return sizes;
                         }()),
                         [](const auto& info) {
                             return std::to_string(info.param.Width) + "x" +
                                    std::to_string(info.param.Height);
                         });

TEST_P(SearchEquivalence, GameSearchEqualsTheFullSearchFieldByField) {
    for (const TSearchPosition& position : CorpusFor(GetParam()))
        ASSERT_TRUE(SameResult(SearchMoves(position), ReferenceSearchMoves(position)))
            << Describe(position);
}
