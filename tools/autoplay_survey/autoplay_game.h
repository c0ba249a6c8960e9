#pragma once

#include <cstdint>

// One game of a fresh program run in which the player hands every move of
// theirs to the computer ("Доиграть за меня") at their first turn.
struct TAutoPlayCase {
    int HomeWidth = 4;
    int HomeHeight = 2;
    int Level = 3;
    int HumanSide = 1;           // 2: the computer makes the first move before the hand-over
    std::uint32_t ClockSeed = 0; // picks the time of day the run starts at
    int MaxMoves = 4000;         // a game still running then counts as endless
};

struct TAutoPlayOutcome {
    int Result = 0;          // the game's result when the turn came back, or at the cap
    bool HandedBack = false; // the turn came back before the game was over
    bool Endless = false;    // still running after MaxMoves moves
    int Moves = 0;           // moves of both sides
    int LoneMoves = 0;       // moves the computer made alone after the player had won
    int LoneRepeats = 0;     // most times one position recurred among those moves
};

// Plays the game tick by tick through play control, with a clock that runs
// 40 ms a tick from the seeded time of day.
TAutoPlayOutcome PlayAutoPlayGame(const TAutoPlayCase& setup);

// The computer moving alone after the player has won, from a position drawn
// at random: the player's pieces fill their home, the computer's stand on
// cells outside it, not all at home.
struct TLonePlayCase {
    int HomeWidth = 4;
    int HomeHeight = 2;
    int Level = 3;
    std::uint32_t Seed = 0; // draws the position and the time of day
    int MaxMoves = 4000;
};

struct TLonePlayOutcome {
    bool Finished = false; // the computer filled its home: result 5
    int Moves = 0;
    int Repeats = 0; // most times one position recurred
};

TLonePlayOutcome PlayComputerAlone(const TLonePlayCase& setup);
