// tumbiki-autoplay-survey [SEEDS] [MAX_MOVES]: plays "Доиграть за меня" from
// the first move at every home size and level, SEEDS clock seeds each (32 by
// default; even seeds give the player the first move, odd ones the computer),
// and lets the computer move alone from SEEDS random positions each: after
// the player's win, and made to move by "Пропустить ход" after its own.
// Prints how the games end as Markdown tables.
#include "autoplay_game.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Counts of each result across games, plus maxima that are kept as maxima and never summed.
struct TTally {
    int Games = 0;
    int Draws = 0;
    int Lost = 0;
    int Won = 0;
    int HandedBack = 0;
    int Endless = 0;
    int LongestGame = 0;
    int LongestLonePlay = 0;
    int LoneRepeats = 0;

    // Only results 3, 4 and 5 have columns of their own; a game with any other result counts only
    // toward Games and the flag columns.
    void Add(const TAutoPlayOutcome& outcome) {
        ++Games;
        Draws += outcome.Result == 3 ? 1 : 0;
        Lost += outcome.Result == 4 ? 1 : 0;
        Won += outcome.Result == 5 ? 1 : 0;
        HandedBack += outcome.HandedBack ? 1 : 0;
        Endless += outcome.Endless ? 1 : 0;
        LongestGame = std::max(LongestGame, outcome.Moves);
        LongestLonePlay = std::max(LongestLonePlay, outcome.LoneMoves);
        LoneRepeats = std::max(LoneRepeats, outcome.LoneRepeats);
    }

    // Counts are added and maxima are maxed, so a level row and the total row show the longest
    // game found across every home size they cover.
    void Add(const TTally& other) {
        Games += other.Games;
        Draws += other.Draws;
        Lost += other.Lost;
        Won += other.Won;
        HandedBack += other.HandedBack;
        Endless += other.Endless;
        LongestGame = std::max(LongestGame, other.LongestGame);
        LongestLonePlay = std::max(LongestLonePlay, other.LongestLonePlay);
        LoneRepeats = std::max(LoneRepeats, other.LoneRepeats);
    }
};

void PrintHeader(const char* first) {
    std::printf("| %s | games | draw (3) | lost (4) | won (5) | turn handed back | endless | "
                "longest game, moves | longest lone play, moves | most repeats in lone play |\n",
                first);
    // The separator needs one cell per header column, ten in all; PrintRow prints the same ten.
    std::printf("|---|---|---|---|---|---|---|---|---|---|\n");
}

void PrintRow(const std::string& name, const TTally& t) {
    std::printf("| %s | %d | %d | %d | %d | %d | %d | %d | %d | %d |\n", name.c_str(), t.Games,
                t.Draws, t.Lost, t.Won, t.HandedBack, t.Endless, t.LongestGame, t.LongestLonePlay,
                t.LoneRepeats);
}

// Index 0 stays empty so that levels 1..3 index the array directly.
const char* const LevelNames[] = {"", "новичок", "любитель", "профессионал"};

// Width 3, height 2, level 1 and seed 5, handed back with result 2 after 140 moves, gives "- 3×2,
// новичок, 5: handed back, result 2, 140".
std::string Describe(int width, int height, int level, int seed, const TAutoPlayOutcome& outcome) {
    return "- " + std::to_string(width) + "×" + std::to_string(height) + ", " + LevelNames[level] +
           ", " + std::to_string(seed) + ": " +
           (outcome.Endless ? "still running, result " : "handed back, result ") +
           std::to_string(outcome.Result) + ", " + std::to_string(outcome.Moves) + "\n";
}

// Each level row covers every home from 1×1 to 4×4 with seeds positions each, so 32 seeds give 16
// · 32 = 512 positions per level.
void PrintLonePlay(const char* title, TLonePlayOutcome (*play)(const TLonePlayCase&), int seeds,
                   int maxMoves) {
    std::printf("\n%s\n\n| level | positions | home filled | turn handed back | longest, moves | "
                "most repeats |\n",
                title);
    std::printf("|---|---|---|---|---|---|\n");
    for (int level = 1; level <= 3; ++level) {
        int positions = 0;
        int finished = 0;
        int handedBack = 0;
        int longest = 0;
        int repeats = 0;
        for (int width = 1; width <= 4; ++width)
            for (int height = 1; height <= 4; ++height)
                for (int seed = 0; seed < seeds; ++seed) {
                    const TLonePlayOutcome outcome =
                        play({width, height, level, static_cast<std::uint32_t>(seed), maxMoves});
                    ++positions;
                    finished += outcome.Finished ? 1 : 0;
                    handedBack += outcome.HandedBack ? 1 : 0;
                    longest = std::max(longest, outcome.Moves);
                    repeats = std::max(repeats, outcome.Repeats);
                }
        std::printf("| %s | %d | %d | %d | %d | %d |\n", LevelNames[level], positions, finished,
                    handedBack, longest, repeats);
    }
}

} // namespace

int main(int argc, char** argv) {
    // atoi turns a non-numeric argument into 0, which the check below rejects with the usage line.
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 32;
    const int maxMoves = argc > 2 ? std::atoi(argv[2]) : 4000;
    if (seeds < 1 || maxMoves < 1) {
        std::fprintf(stderr, "usage: %s [SEEDS] [MAX_MOVES]\n", argv[0]);
        return 2;
    }
    // Sized 5×5×4 so that widths and heights 1..4 and levels 1..3 index directly; index 0 of each
    // dimension stays unused.
    TTally byHomeAndLevel[5][5][4]{};
    TTally byLevel[4]{};
    TTally total;
    std::string unfinished;
    for (int width = 1; width <= 4; ++width)
        for (int height = 1; height <= 4; ++height)
            for (int level = 1; level <= 3; ++level) {
                TTally& tally = byHomeAndLevel[width][height][level];
                for (int seed = 0; seed < seeds; ++seed) {
                    // Even seeds give HumanSide 1 and odd seeds HumanSide 2; the same seed also
                    // serves as the clock seed.
                    const TAutoPlayOutcome outcome =
                        PlayAutoPlayGame({width, height, level, 1 + seed % 2,
                                          static_cast<std::uint32_t>(seed), maxMoves});
                    tally.Add(outcome);
                    // Games that were handed back or were still running at the move cap are listed
                    // one by one below the tables.
                    if (outcome.HandedBack || outcome.Endless)
                        unfinished += Describe(width, height, level, seed, outcome);
                }
                // Folded in only after every seed of this home and level has been added.
                byLevel[level].Add(tally);
                total.Add(tally);
            }
    PrintHeader("home, level");
    for (int width = 1; width <= 4; ++width)
        for (int height = 1; height <= 4; ++height)
            for (int level = 1; level <= 3; ++level)
                PrintRow(std::to_string(width) + "×" + std::to_string(height) + ", " +
                             LevelNames[level],
                         byHomeAndLevel[width][height][level]);
    std::printf("\n");
    PrintHeader("level");
    for (int level = 1; level <= 3; ++level)
        PrintRow(LevelNames[level], byLevel[level]);
    PrintRow("all", total);
    std::printf("\nNot played to the end (home, level, seed: result, moves):\n%s",
                unfinished.c_str());
    PrintLonePlay("The computer alone after the player's win:", PlayComputerAlone, seeds, maxMoves);
    PrintLonePlay("\"Пропустить ход\" after the computer's win:", PlaySkipAfterComputersWin, seeds,
                  maxMoves);
    return 0;
}
