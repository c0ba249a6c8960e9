#pragma once

#include "block_list.h"
#include "move_path.h"
#include "one_based.h"

#include <cstdint>

// One move considered by the computer player.
struct TMoveCandidate {
    std::int32_t PieceIndex = 0; // in the mover's piece list, from 1
    std::int32_t DestX = 0;
    std::int32_t DestY = 0;
    TMovePath Path;
    double Score = 0; // distance score of the mover's pieces after the move; lower is better
};

using TCandidateList = TBlockList<TMoveCandidate>;

struct TBestMove {
    std::int32_t CandidateIndex = 0; // in the top-level candidate list, from 1
    double Rating = 0;
    bool operator==(const TBestMove&) const = default;
};

// The ten best-rated first moves, sorted by ascending Rating.
struct TBestMoves {
    static constexpr int Capacity = 10;

    TOneBased<TBestMove, Capacity> Entries;
    int Count = 0;

    // An entry goes after every entry rated the same or better, so equal
    // ratings keep the order in which their candidates were generated; an
    // entry pushed past the last place is lost.
    void Insert(int candidateIndex, double rating);
};
