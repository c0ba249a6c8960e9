#pragma once

#include "soak_game.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <iosfwd>

// What a soak has played so far, and its report.
class TSoakReport {
public:
    void Add(const TSoakResult& game);
    void Print(std::ostream& out, std::chrono::seconds elapsed) const;
    // Games in which an invariant broke or that did not end.
    std::int64_t Faults() const { return FaultyGames; }

private:
    std::int64_t Games = 0;
    std::int64_t RandomPlayerGames = 0;
    std::int64_t Ticks = 0;
    std::int64_t TurnsHandedBack = 0;
    std::int64_t FaultyGames = 0;
    // By final result 0..6 of the games without a fault; 0 counts games left
    // for a new one.
    std::array<std::int64_t, 7> Results{};
    TSoakResult LongestTickGame;
    std::chrono::nanoseconds LongestCommand{0};
};
