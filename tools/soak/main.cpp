#include "soak_report.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

// tumbiki-soak: plays games headless through play control and checks the
// game's invariants after every tick and command.
//
//   tumbiki-soak [--games N] [--seconds S] [--seed N] [--first G]
//
// Plays N games (1000 by default), or as many as S seconds allow when S is
// given, numbered from G (0 by default), and prints what was played. A game
// in which an invariant breaks, or which does not end, is named with its seed
// and the tick at once, so that --seed and --first play it again, and the
// soak goes on; it then exits 1. Exits 2 for bad usage.

namespace {

struct TOptions {
    std::optional<std::int64_t> Games;
    std::optional<std::int64_t> Seconds;
    std::uint64_t Seed = 1;
    std::int64_t First = 0;
};

std::optional<std::int64_t> Number(const std::string& word) {
    std::int64_t value = 0;
    const auto [end, fault] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (fault != std::errc() || end != word.data() + word.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<TOptions> ReadOptions(const std::vector<std::string>& arguments) {
    TOptions options;
    for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
        const std::optional<std::int64_t> value = Number(arguments[i + 1]);
        if (!value)
            return std::nullopt;
        if (arguments[i] == "--games")
            options.Games = value;
        else if (arguments[i] == "--seconds")
            options.Seconds = value;
        else if (arguments[i] == "--seed")
            options.Seed = std::uint64_t(*value);
        else if (arguments[i] == "--first")
            options.First = *value;
        else
            return std::nullopt;
    }
    if (arguments.size() % 2 != 0)
        return std::nullopt;
    if (!options.Games && !options.Seconds)
        options.Games = 1000;
    return options;
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<TOptions> options =
        ReadOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << "usage: tumbiki-soak [--games N] [--seconds S] [--seed N] [--first G]\n";
        return 2;
    }
    using TClock = std::chrono::steady_clock;
    const TClock::time_point start = TClock::now();
    const auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::seconds>(TClock::now() - start);
    };
    TClock::time_point nextProgress = start + std::chrono::minutes(1);
    TSoakReport report;
    for (std::int64_t number = options->First;
         !options->Games || number < options->First + *options->Games; ++number) {
        if (options->Seconds && elapsed().count() >= *options->Seconds)
            break;
        const TSoakResult game = PlaySoakGame({options->Seed, number});
        if (!game.Broken.empty())
            std::cerr << "game " << number << " (seed " << options->Seed << ", home "
                      << game.HomeWidth << "x" << game.HomeHeight << ", level " << game.Level
                      << (game.RandomPlayer ? ", random player" : "") << "): " << game.Broken
                      << '\n';
        report.Add(game);
        if (TClock::now() >= nextProgress) {
            report.Print(std::cerr, elapsed());
            nextProgress += std::chrono::minutes(1);
        }
    }
    report.Print(std::cout, elapsed());
    return report.Faults() == 0 ? 0 : 1;
}
