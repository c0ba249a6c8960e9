#pragma once

#include <array>
#include <cassert>

// A fixed array addressed from 1, as every list of the game is: piece and
// target lists, path points, turn steps.
template <typename T, int N>
struct TOneBased {
    static constexpr int Size = N;

    std::array<T, N> Items{};

    constexpr T& operator[](int i) {
        assert(i >= 1 && i <= N);
        return Items[static_cast<std::size_t>(i - 1)];
    }
    constexpr const T& operator[](int i) const {
        assert(i >= 1 && i <= N);
        return Items[static_cast<std::size_t>(i - 1)];
    }
    bool operator==(const TOneBased&) const = default;
};
