#include "direct_draw_test_control.h"
#include "memory_window.h"
#include "scene.h"

#include <benchmark/benchmark.h>

namespace {

class TIgnoringReporter final : public TErrorReporter {
public:
    void ReportError(THResult, std::string_view) override {}
};

const TDisplayFormat Formats[] = {TDisplayFormat::Xrgb8888, TDisplayFormat::Rgb888,
                                  TDisplayFormat::Rgb565};
const char* const FormatNames[] = {"32 bits", "24 bits", "16 bits 5-6-5"};

// A new default game drawn once over an in-memory window, in the format the
// benchmark's argument picks.
struct TDrawnGame {
    explicit TDrawnGame(benchmark::State& state) {
        DirectDrawTestControl()->ChangeDisplayMode(Formats[state.range(0)]);
        Game.NewGame();
        if (Failed(Scene.InitGraphics(&Window)))
            state.SkipWithError("no graphics");
        Scene.DrawFrame();
        state.SetLabel(FormatNames[state.range(0)]);
    }
    ~TDrawnGame() { Scene.ReleaseGraphics(); }

    TGame Game;
    TMemoryWindow Window{{404, 434}, {0, 0}};
    TIgnoringReporter Reporter;
    TScene Scene{Game, &DirectDrawCreateEx, Reporter};
};

// Every cell: the first frame, a new game, a restored display.
void DrawFrameFullBoard(benchmark::State& state) {
    TDrawnGame drawn(state);
    for (auto _ : state) {
        for (TBoardCell& cell : drawn.Game.Board.Cells)
            cell.Dirty = true;
        benchmark::DoNotOptimize(drawn.Scene.DrawFrame());
    }
}

// A typical tick of a hop: the 3 by 3 block around a piece of the full
// bottom-right home, raised and shifted half a cell to the left.
void DrawFrameMovingPiece(benchmark::State& state) {
    TDrawnGame drawn(state);
    TBoardCell& piece = drawn.Game.Board(5, 7);
    piece.Pose = 3;
    piece.ShiftX = -25;
    for (auto _ : state) {
        drawn.Game.InvalidateAround(5, 7);
        benchmark::DoNotOptimize(drawn.Scene.DrawFrame());
    }
}

// A tick that changes no cell: the status strip and the presentation.
void DrawFrameNoDirtyCell(benchmark::State& state) {
    TDrawnGame drawn(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawn.Scene.DrawFrame());
}

BENCHMARK(DrawFrameFullBoard)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrameMovingPiece)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawFrameNoDirtyCell)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
