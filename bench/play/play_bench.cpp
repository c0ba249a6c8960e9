#include "play_controller.h"

#include <benchmark/benchmark.h>

namespace {

class TNullHost : public TPlayHost {
public:
    void PresentFrame() override {}
    void SetCursorSlot(int) override {}
};

TTimeOfDay Noon() {
    return {12, 0, 0, 0};
}

TGame NewGameWithHome(int width, int height) {
    TGame game;
    game.Settings.HomeWidth = width;
    game.Settings.HomeHeight = height;
    game.NewGame();
    return game;
}

// The computer plays both sides of a whole game, tick by tick; the time per
// tick includes every search started inside a tick.
void BM_WholeGame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    std::int64_t ticks = 0;
    for (auto _ : state) {
        TGame game = NewGameWithHome(width, height);
        TNullHost host;
        TPlayController play(game, host, Noon);
        play.CmpGameMenuClick();
        while (game.GamePhase != PhaseWaitingForHuman) {
            play.MainTimerTimer();
            ++ticks;
        }
        benchmark::DoNotOptimize(game.GameResult);
    }
    state.counters["ticks"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
    state.counters["per_tick"] = benchmark::Counter(
        static_cast<double>(ticks), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeGame)->Args({1, 1})->Args({4, 2})->Args({4, 4})->Unit(benchmark::kMillisecond);

// The longest tick: the one that ends a move and starts the computer's
// answer, whose search runs inside it. Measured on the opening position.
void BM_ComputerMoveStart(benchmark::State& state) {
    const TGame opening =
        NewGameWithHome(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TNullHost host;
    for (auto _ : state) {
        state.PauseTiming();
        TGame game = opening;
        TPlayController play(game, host, Noon);
        state.ResumeTiming();
        play.ComputerMove();
        benchmark::DoNotOptimize(game.StepsLeft);
    }
}
BENCHMARK(BM_ComputerMoveStart)
    ->Args({1, 1})
    ->Args({4, 2})
    ->Args({4, 4})
    ->Unit(benchmark::kMicrosecond);

} // namespace
