/*
 * Gathers soak game results and prints their summary. Add folds each TSoakResult into totals, a
 * tally by final result, the largest command time and the game with the longest tick. Print only
 * reads these, so it can run many times as progress before the final report.
 */
#include "soak_report.h"

#include <iomanip>
#include <ostream>

namespace {

// Indexed by GameResult, so the order must follow the result values 0..6; 0 is what PlaySoakGame
// stores when a new game was started before the end.
constexpr const char* ResultNames[] = {"new game started before the end",
                                       "lost",
                                       "won",
                                       "draw",
                                       "lost, game over",
                                       "won, game over",
                                       "surrendered"};

double Milliseconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

} // namespace

void TSoakReport::Add(const TSoakResult& game) {
    ++Games;
    RandomPlayerGames += game.RandomPlayer ? 1 : 0;
    Ticks += game.Ticks;
    TurnsHandedBack += game.TurnsHandedBack;
    // A faulty game counts only as a fault and never in Results, and a result outside 0..6 is not
    // tallied, so the result counts can add up to less than Games minus faults.
    if (!game.Broken.empty())
        ++FaultyGames;
    else if (game.GameResult >= 0 && game.GameResult < std::int32_t(Results.size()))
        ++Results[std::size_t(game.GameResult)];
    // Strictly greater, so on a tie the earlier game is kept; until a game with a positive tick
    // time comes, LongestTickGame keeps its default fields.
    if (game.LongestTick > LongestTickGame.LongestTick)
        LongestTickGame = game;
    LongestCommand = std::max(LongestCommand, game.LongestCommand);
}

void TSoakReport::Print(std::ostream& out, std::chrono::seconds elapsed) const {
    out << "games " << Games << " (" << RandomPlayerGames << " with a random player), ticks "
        << Ticks << ", " << elapsed.count() << " s\n";
    out << "results:";
    // Results that no game reached are left out of the list.
    for (std::size_t result = 0; result < Results.size(); ++result)
        if (Results[result] > 0)
            out << "\n  " << ResultNames[result] << ": " << Results[result];
    out << "\nturns handed back on a repeated position: " << TurnsHandedBack
        << "\ngames with a broken invariant or without end: " << FaultyGames << '\n';
    // Fixed three-decimal formatting stays set on out after return.
    out << std::fixed << std::setprecision(3)
        << "longest tick (processor time): " << Milliseconds(LongestTickGame.LongestTick)
        << " ms (game " << LongestTickGame.Number << ", home " << LongestTickGame.HomeWidth << "x"
        << LongestTickGame.HomeHeight << ", level " << LongestTickGame.Level
        << "); longest command: " << Milliseconds(LongestCommand) << " ms\n";
}
