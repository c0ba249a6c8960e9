#include "sweep_run.h"

#include "gdi/bitmap_test_control.h"
#include "memory_window.h"
#include "play_controller.h"
#include "scene.h"

#include <cstring>

namespace {

IDirectDrawTestControl& Control() {
    return *DirectDrawTestControl();
}

// A step is a tick of the frame timer, or a display mode change before the
// tick that follows it.
struct TStep {
    std::optional<TDisplayFormat> ModeChange;
};

std::vector<TStep> Scenario() {
    constexpr int OpeningTicks = 6;
    constexpr int TicksPerMode = 2;
    constexpr int ClosingTicks = 2;
    std::vector<TStep> steps(OpeningTicks);
    // The format it starts in first: restored; then each other one: made anew.
    for (const TDisplayFormat format :
         {TDisplayFormat::Xrgb8888, TDisplayFormat::Rgb565, TDisplayFormat::Rgb555,
          TDisplayFormat::Rgb888, TDisplayFormat::Palettized8}) {
        steps.push_back({format});
        steps.resize(steps.size() + TicksPerMode - 1);
    }
    steps.resize(steps.size() + ClosingTicks);
    return steps;
}

class TRecordingReporter final : public TErrorReporter {
public:
    void ReportError(THResult code, std::string_view step) override {
        Reports.push_back({code, std::string(step)});
    }
    std::vector<TReport> Reports;
};

// The main window's part: presents frames through the scene and ends the
// program when the scene gives up.
class TSweepHost final : public TPlayHost {
public:
    TSweepHost(TGame& game, TScene& scene, const TRunOptions& options, TRun& run)
        : Game(game), Scene(scene), Options(options), Run(run) {}

    void PresentFrame() override {
        if (Run.Ended)
            return;
        ++Frame;
        if (Frame == Options.FullRedrawFrame)
            for (TBoardCell& cell : Game.Board.Cells)
                cell.Dirty = true;
        Run.Ended = !Scene.PresentFrame();
        NoteFailure();
    }
    void SetCursorSlot(int) override {}

    // Called after anything that may make the injected call.
    void NoteFailure() {
        const auto& failure = Options.Failure;
        if (failure && Run.FailureFrame < 0 && failure->Call.Calls() >= failure->NthCall)
            Run.FailureFrame = Frame;
    }

private:
    TGame& Game;
    TScene& Scene;
    const TRunOptions& Options;
    TRun& Run;
    int Frame = 0;
};

// FNV-1a over the window's pixel words: equal pictures, equal digests.
std::uint64_t Digest(TMemoryWindow& window) {
    const TPixelMemory pixels = window.ClientPixels();
    std::uint64_t digest = 14695981039346656037u;
    for (int y = 0; y < pixels.Height; ++y) {
        const auto* row = pixels.Bits + std::ptrdiff_t(y) * pixels.Pitch;
        for (int x = 0; x < pixels.Width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, row + 4 * x, 4);
            digest = (digest ^ pixel) * 1099511628211u;
        }
    }
    return digest;
}

} // namespace

std::string TFailable::Name() const {
    return Operation ? DirectDrawOperationName(*Operation) : "LoadImageA";
}

int TFailable::Calls() const {
    return Operation ? Control().CallCount(*Operation) : BitmapLoadCount();
}

void TFailable::Fail(int nthCall, THResult code) const {
    if (Operation)
        Control().FailCall(*Operation, nthCall - Calls(), code);
    else
        FailBitmapLoad(nthCall - Calls());
}

std::vector<TFailable> AllFailables() {
    std::vector<TFailable> failables;
    for (int operation = 0; operation < DirectDrawOperationCount; ++operation)
        failables.push_back({TDirectDrawOperation(operation)});
    failables.push_back({std::nullopt});
    return failables;
}

int ScenarioSteps() {
    return int(Scenario().size());
}

TRun RunScenario(const TRunOptions& options) {
    Control().Reset();
    ResetBitmapTestControl();
    const int bitmapsBefore = LiveBitmapCount();
    if (options.Failure)
        options.Failure->Call.Fail(options.Failure->NthCall, options.Failure->Code);

    TRun run;
    TGame game;
    TMemoryWindow window({SceneWidth, SceneHeight}, {100, 50});
    TRecordingReporter reporter;
    TScene scene(game, &DirectDrawCreateEx, reporter);
    TSweepHost host(game, scene, options, run);
    TPlayController play(game, host, [] { return TTimeOfDay{12, 30, 15, 500}; });

    // As the main window starts: a new game (the human has side 1), the
    // graphics, and then the computer plays for the human too.
    game.NewGame();
    if (const THResult result = scene.InitGraphics(&window); Failed(result)) {
        reporter.ReportError(result, "InitDirectDraw");
        run.Ended = true;
    }
    host.NoteFailure();
    if (!run.Ended)
        play.CmpGameMenuClick();

    const std::vector<TStep> steps = Scenario();
    for (int step = 0; step < int(steps.size()) && !run.Ended; ++step) {
        if (steps[std::size_t(step)].ModeChange)
            Control().ChangeDisplayMode(*steps[std::size_t(step)].ModeChange);
        play.MainTimerTimer();
        if (Control().BusySurfaceCount() != 0)
            run.BusySteps.push_back(step);
        if (run.FailureFrame >= 0 && run.FailureStep < 0)
            run.FailureStep = step;
        // Only the pictures from the failure on are compared.
        const bool compared = !options.Failure || run.FailureStep >= 0;
        run.Pictures.push_back(compared ? Digest(window) : 0);
        if (run.FailureStep >= 0 && step - run.FailureStep >= options.StepsAfterFailure)
            break;
    }

    for (const TFailable& failable : AllFailables())
        run.Calls.push_back(failable.Calls());
    run.Reports = reporter.Reports;
    // As the main window closes.
    scene.ReleaseGraphics();
    run.LiveObjects = Control().LiveObjectCount();
    run.LiveBitmaps = LiveBitmapCount() - bitmapsBefore;
    Control().Reset();
    ResetBitmapTestControl();
    return run;
}
