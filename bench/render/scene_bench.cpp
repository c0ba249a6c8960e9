#include "direct_draw_test_control.h"
#include "memory_window.h"
#include "scene.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

class TIgnoringReporter final : public TErrorReporter {
public:
    void ReportError(THResult, std::string_view) override {}
};

const TDisplayFormat Formats[] = {TDisplayFormat::Xrgb8888, TDisplayFormat::Rgb888,
                                  TDisplayFormat::Rgb565};
const char* const FormatNames[] = {"32 bits", "24 bits", "16 bits 5-6-5"};

// A new game with the largest homes (4 by 4, 32 pieces) drawn once over an
// in-memory window, in the format the benchmark's first argument picks, on a
// screen whose density is the second.
struct TDrawnGame {
    explicit TDrawnGame(benchmark::State& state) {
        DirectDrawTestControl()->ChangeDisplayMode(Formats[state.range(0)]);
        Window.Ratio = static_cast<double>(state.range(1));
        Game.Settings.HomeWidth = 4;
        Game.Settings.HomeHeight = 4;
        Game.NewGame();
        if (Failed(Scene.InitGraphics(&Window)))
            state.SkipWithError("no graphics");
        Scene.DrawFrame();
        state.SetLabel(std::string(FormatNames[state.range(0)]) + ", " +
                       std::to_string(state.range(1)) + "x");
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

// The yardstick: a plain copy of the whole back buffer into an off-screen
// surface of the same size and format, what memory bandwidth alone allows.
void CopyBackBuffer(benchmark::State& state) {
    TDrawnGame drawn(state);
    const TDisplay& display = *drawn.Scene.GetDisplay();
    const TComPtr<IDirectDrawSurface7> backBuffer = display.GetBackBufferInterface();
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
    description.Width = static_cast<std::uint32_t>(SceneWidth * display.GetScale());
    description.Height = static_cast<std::uint32_t>(SceneHeight * display.GetScale());
    TComPtr<IDirectDrawSurface7> copy;
    if (Failed(
            display.GetDirectDrawInterface()->CreateSurface(&description, copy.Receive(), nullptr)))
        state.SkipWithError("no surface to copy into");
    for (auto _ : state)
        benchmark::DoNotOptimize(
            copy->BltFast(0, 0, backBuffer.Get(), nullptr, DDBLTFAST_NOCOLORKEY | DDBLTFAST_WAIT));
}

// Each format on a screen of ordinary and of twice the density.
void FormatsAndScales(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{0, 1, 2}, {1, 2}})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(CopyBackBuffer)->Apply(FormatsAndScales);
BENCHMARK(DrawFrameFullBoard)->Apply(FormatsAndScales);
BENCHMARK(DrawFrameMovingPiece)->Apply(FormatsAndScales);
BENCHMARK(DrawFrameNoDirtyCell)->Apply(FormatsAndScales);

} // namespace
