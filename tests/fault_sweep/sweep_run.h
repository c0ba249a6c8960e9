#pragma once

#include "direct_draw_test_control.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A call that can be made to fail: an operation of the surface service, or
// the bitmap loader's LoadImageA, which fails by loading nothing.
struct TFailable {
    std::optional<TDirectDrawOperation> Operation; // none: LoadImageA

    std::string Name() const;
    // Calls made since the controls were last reset.
    int Calls() const;
    void Fail(int nthCall, THResult code) const;
};

// Every failable call the graphics make.
std::vector<TFailable> AllFailables();

// The failure one run injects: the nth call from the start of the run.
struct TInjectedFailure {
    TFailable Call;
    int NthCall = 0;
    THResult Code = 0; // not used for LoadImageA
};

struct TReport {
    THResult Code = 0;
    std::string Step;
    bool operator==(const TReport&) const = default;
};

// What one run of the scenario left behind.
struct TRun {
    // A digest of the window's pixels after each step, for the steps run.
    std::vector<std::uint64_t> Pictures;
    std::vector<TReport> Reports;
    bool Ended = false; // the program was told to end
    // The frame during which the injected failure was taken: 0 while the
    // graphics were first made, -1 when it never was.
    int FailureFrame = -1;
    int FailureStep = -1;
    // Steps after which some surface was still locked or held a device context.
    std::vector<int> BusySteps;
    // Left alive once the graphics were released at the end.
    int LiveObjects = 0;
    int LiveBitmaps = 0;
    // Calls of each failable made in the whole run, in the order of
    // AllFailables().
    std::vector<int> Calls;
};

struct TRunOptions {
    std::optional<TInjectedFailure> Failure;
    // Marks every cell dirty before this frame: the picture a restore or new
    // graphics make in that frame.
    int FullRedrawFrame = 0;
    // Steps run after the one in which the failure was taken; all steps
    // when there is no failure.
    int StepsAfterFailure = 0;
};

// The program's start-up over an in-memory window, a game the computer plays
// for both sides, and display mode changes through every format, each
// followed by a few frames.
TRun RunScenario(const TRunOptions& options);
// The number of steps of the scenario.
int ScenarioSteps();
