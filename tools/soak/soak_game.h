#pragma once

#include <chrono>
#include <cstdint>
#include <string>

// One game of the soak, played headless through play control: the computer
// plays both sides, or a random player clicks pieces, targets and anywhere
// on the window and gives menu commands until the computer finishes the game
// for them. The home size and the level follow from the game's number, so
// every 48 games take each once; the clock reads random times of day.

struct TSoakGame {
    std::uint64_t Seed = 0;
    std::int64_t Number = 0;
};

struct TSoakResult {
    std::int64_t Number = 0;
    int HomeWidth = 0;
    int HomeHeight = 0;
    int Level = 0;
    bool RandomPlayer = false;
    std::int64_t Ticks = 0;
    // The game's final result, or 0 when the player started a new game first.
    std::int32_t GameResult = 0;
    // Times the computer, finishing the game or bringing its pieces home,
    // handed the turn back on a position met a third time.
    int TurnsHandedBack = 0;
    // Processor time of the longest tick and of the longest click or menu
    // command.
    std::chrono::nanoseconds LongestTick{0};
    std::chrono::nanoseconds LongestCommand{0};
    // The first invariant broken, with the tick; empty when none was.
    std::string Broken;
};

TSoakResult PlaySoakGame(const TSoakGame& soak);
