#include "move_search.h"
#include "reference_search.h"
#include "search_corpus.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

struct TNamedPosition {
    std::string Name;
    TSearchPosition Position;
};

// Dense positions whose full search takes seconds, not hours: the number of
// first moves, chains counted, drives its cost.
constexpr int DenseMoveCountLow = 150;
constexpr int DenseMoveCountHigh = 300;

// The opening of every home size, positions from a game the computer plays
// against itself with 16 pieces a side, random positions with 16 pieces a
// side, and dense ones with many jump chains.
std::vector<TNamedPosition> Corpus() {
    std::vector<TNamedPosition> corpus;
    for (int width = 1; width <= 4; ++width)
        for (int height = 1; height <= 4; ++height)
            corpus.push_back({"opening_" + std::to_string(width) + "x" + std::to_string(height),
                              OpeningPosition(width, height, true, 1)});
    const std::vector<TSearchPosition> played = SelfPlayPositions(4, 4, 1, 80);
    for (std::size_t i = 0; i < played.size(); i += 8)
        corpus.push_back({"selfplay_move" + std::to_string(i + 1), played[i]});
    TPseudoRandom random;
    for (int i = 1; i <= 8; ++i)
        corpus.push_back({"random_" + std::to_string(i), RandomPosition(random, 4, 4)});
    for (int kept = 1; kept <= 6;) {
        const TSearchPosition dense = DensePosition(random, 4, 4);
        const int moves = FirstMoveCount(dense);
        if (moves >= DenseMoveCountLow && moves <= DenseMoveCountHigh)
            corpus.push_back({"dense_" + std::to_string(kept++), dense});
    }
    return corpus;
}

template <TSearchResult (*Search)(const TSearchPosition&)>
void Time(benchmark::State& state, const TSearchPosition& position) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Search(position));
}

const bool Registered = [] {
    for (const TNamedPosition& entry : Corpus()) {
        benchmark::RegisterBenchmark(("game/" + entry.Name).c_str(), Time<SearchMoves>,
                                     entry.Position)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("reference/" + entry.Name).c_str(),
                                     Time<ReferenceSearchMoves>, entry.Position)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
