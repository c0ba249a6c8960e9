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
    int LoneMoves = 0;       // moves the computer made alone once a side had finished
    int LoneRepeats = 0;     // most times one position recurred among those moves
};

// Plays the game tick by tick through play control, with a clock that runs
// 40 ms a tick from the seeded time of day.
TAutoPlayOutcome PlayAutoPlayGame(const TAutoPlayCase& setup);

// The computer moving alone once a side has finished, from a position drawn
// at random: the winner's pieces fill its home, the loser's stand anywhere
// else, not all at home.
struct TLonePlayCase {
    int HomeWidth = 4;
    int HomeHeight = 2;
    int Level = 3;
    std::uint32_t Seed = 0; // draws the position and the time of day
    int MaxMoves = 4000;
};

struct TLonePlayOutcome {
    bool Finished = false;   // the computer's home is full (again)
    bool HandedBack = false; // the turn came back before that
    int Moves = 0;
    int Repeats = 0; // most times one position recurred
};

// After the player's win: the computer plays on until its home is full.
TLonePlayOutcome PlayComputerAlone(const TLonePlayCase& setup);
// After the computer's win: "Пропустить ход" makes it move a piece out of
// its full home, and it moves alone until the home is full again.
TLonePlayOutcome PlaySkipAfterComputersWin(const TLonePlayCase& setup);
