#pragma once

#include <array>
#include <cassert>
#include <cstdint>

inline constexpr int BoardSize = 8;

constexpr bool OnBoard(int x, int y) {
    return x >= 1 && x <= BoardSize && y >= 1 && y <= BoardSize;
}

// A cell of a piece or target list.
struct TCellPos {
    std::int8_t X = 0;
    std::int8_t Y = 0;
    bool operator==(const TCellPos&) const = default;
};

// A cell (x, y), or a direction offset: the points of move paths, and the
// cell under the pointer.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPoint&) const = default;
};

constexpr TPoint operator+(TPoint a, TPoint b) {
    return {a.X + b.X, a.Y + b.Y};
}

// Where cell (x, y) lies in a board's 64 elements: x outer, the byte layout
// the computer player copies.
constexpr int CellIndex(int x, int y) {
    return (x - 1) * BoardSize + (y - 1);
}

// An 8 by 8 board addressed (x, y) from 1.
template <typename T>
struct TGrid8 {
    std::array<T, BoardSize * BoardSize> Cells{};

    T& operator()(int x, int y) {
        assert(OnBoard(x, y));
        return Cells[static_cast<std::size_t>(CellIndex(x, y))];
    }
    const T& operator()(int x, int y) const {
        assert(OnBoard(x, y));
        return Cells[static_cast<std::size_t>(CellIndex(x, y))];
    }
    bool operator==(const TGrid8&) const = default;
};
