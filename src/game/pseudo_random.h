#pragma once

#include <cstdint>

// The program's one pseudo-random generator. It starts from seed 0 and is
// never reseeded, so every run draws the same sequence; tests may set Seed.
struct TPseudoRandom {
    std::uint32_t Seed = 0;

    // An integer in 0..n-1.
    int PseudoRandom(int n) {
        Seed = Seed * 134775813u + 1u;
        const auto product = static_cast<std::uint64_t>(Seed) * static_cast<std::uint32_t>(n);
        return static_cast<int>(product >> 32);
    }
};
