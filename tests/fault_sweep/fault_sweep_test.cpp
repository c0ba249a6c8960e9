#include "sweep_run.h"

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

// Each failable call of the graphics in the scenario is made to fail, once
// per case, with "out of memory" and with "surface lost". Every case must end
// in one of two ways: the program goes on without a word and the frames after
// the one the failure struck are those of a run without the failure (the
// same, or, where the surfaces were restored or made anew, those of a run
// that redrew the whole board in that frame or the next); or the failure is
// reported, with the step and then "InitDirectDraw", and the program ends.
// Never a surface left locked or holding a device context, never an object or
// bitmap left behind.
//
// TUMBIKI_FAULT_SWEEP_STRIDE=k takes every k-th call of each kind (the
// first always); 1 takes every call.

namespace {

constexpr int SettleSteps = 2;
constexpr int DefaultStride = 16;

int Stride() {
    const char* value = std::getenv("TUMBIKI_FAULT_SWEEP_STRIDE");
    const int stride = value ? std::atoi(value) : DefaultStride;
    return stride >= 1 ? stride : DefaultStride;
}

enum TOutcome { Unseen, Redrawn, Reported, OutcomeCount };

constexpr std::array<const char*, OutcomeCount> OutcomeNames{"unseen", "redrawn",
                                                             "reported and ended"};

std::string Describe(const TInjectedFailure& failure) {
    std::ostringstream text;
    text << failure.Call.Name() << " call " << failure.NthCall;
    if (failure.Call.Operation)
        text << " failing with " << std::hex << std::uint32_t(failure.Code);
    return text.str();
}

// The run without a failure, and the runs that redraw the whole board in a
// chosen frame, made when first asked for.
class TReferences {
public:
    const TRun& Plain() { return FullRedrawAt(0); }
    const TRun& FullRedrawAt(int frame) {
        auto found = Runs.find(frame);
        if (found == Runs.end())
            found = Runs.emplace(frame, RunScenario({std::nullopt, frame, 0})).first;
        return found->second;
    }

private:
    std::map<int, TRun> Runs;
};

bool SamePictures(const TRun& run, const TRun& reference, int fromStep) {
    for (std::size_t step = std::size_t(fromStep); step < run.Pictures.size(); ++step)
        if (run.Pictures[step] != reference.Pictures.at(step))
            return false;
    return true;
}

// The outcome of one case, or what went wrong in it.
std::string Judge(const TRun& run, TReferences& references, TOutcome& outcome) {
    if (run.FailureFrame < 0)
        return "the failure was never taken";
    if (!run.BusySteps.empty())
        return "a surface still locked or holding a device context after step " +
               std::to_string(run.BusySteps.front());
    if (run.LiveObjects != 0 || run.LiveBitmaps != 0)
        return std::to_string(run.LiveObjects) + " objects and " + std::to_string(run.LiveBitmaps) +
               " bitmaps left alive";
    if (run.Ended) {
        const auto& reports = run.Reports;
        if (reports.size() != 2 || reports[1].Step != "InitDirectDraw" ||
            reports[0].Code != reports[1].Code)
            return "ended without the two reports of a failed creation";
        outcome = Reported;
        return {};
    }
    if (!run.Reports.empty())
        return "reported " + run.Reports.front().Step + " and went on";
    const int expectedSteps = std::min(run.FailureStep + SettleSteps + 1, ScenarioSteps());
    if (int(run.Pictures.size()) != expectedSteps)
        return "stopped after " + std::to_string(run.Pictures.size()) + " steps";
    // The frame the failure struck may be missing; the next ones may not.
    const int from = run.FailureStep + 1;
    if (SamePictures(run, references.Plain(), from)) {
        outcome = Unseen;
        return {};
    }
    for (const int frame : {run.FailureFrame, run.FailureFrame + 1})
        if (frame > 0 && SamePictures(run, references.FullRedrawAt(frame), from)) {
            outcome = Redrawn;
            return {};
        }
    return "the picture differs from a run without the failure after step " +
           std::to_string(run.FailureStep);
}

struct TTally {
    int Calls = 0;
    std::array<int, OutcomeCount> Outcomes{};
};

void PrintTallies(const std::vector<TFailable>& failables, const std::vector<TTally>& tallies,
                  int stride, THResult code) {
    std::cout << "Fault sweep, failing with " << std::hex << std::uint32_t(code) << std::dec
              << " every " << stride << (stride == 1 ? "st" : "th") << " call of each kind:\n"
              << std::setw(20) << "call" << std::setw(8) << "calls";
    for (const char* name : OutcomeNames)
        std::cout << std::setw(20) << name;
    std::cout << '\n';
    TTally total;
    for (std::size_t i = 0; i < failables.size(); ++i) {
        std::cout << std::setw(20) << failables[i].Name() << std::setw(8) << tallies[i].Calls;
        total.Calls += tallies[i].Calls;
        for (int outcome = 0; outcome < OutcomeCount; ++outcome) {
            std::cout << std::setw(20) << tallies[i].Outcomes[std::size_t(outcome)];
            total.Outcomes[std::size_t(outcome)] += tallies[i].Outcomes[std::size_t(outcome)];
        }
        std::cout << '\n';
    }
    std::cout << std::setw(20) << "all" << std::setw(8) << total.Calls;
    for (const int count : total.Outcomes)
        std::cout << std::setw(20) << count;
    std::cout << '\n';
}

TEST(FaultSweep, ARunWithoutFailuresPlaysAMovingGameSilently) {
    TReferences references;
    const TRun& plain = references.Plain();
    EXPECT_TRUE(plain.Reports.empty());
    EXPECT_FALSE(plain.Ended);
    EXPECT_TRUE(plain.BusySteps.empty());
    EXPECT_EQ(plain.LiveObjects, 0);
    EXPECT_EQ(plain.LiveBitmaps, 0);
    ASSERT_EQ(int(plain.Pictures.size()), ScenarioSteps());
    int changes = 0;
    for (std::size_t step = 1; step < plain.Pictures.size(); ++step)
        changes += plain.Pictures[step] != plain.Pictures[step - 1] ? 1 : 0;
    EXPECT_GE(changes, ScenarioSteps() / 2) << "a moving game";
}

// The bitmap loader fails by loading nothing, whatever the code; it is
// swept with the first.
class TSweep : public testing::TestWithParam<THResult> {};

TEST_P(TSweep, EveryFailableCallRecoversOrIsReportedAndEnds) {
    const int stride = Stride();
    TReferences references;
    const std::vector<TFailable> failables = AllFailables();
    std::vector<TTally> tallies(failables.size());
    int faults = 0;
    for (std::size_t i = 0; i < failables.size(); ++i) {
        tallies[i].Calls = references.Plain().Calls[i];
        if (!failables[i].Operation && GetParam() != DDERR_OUTOFMEMORY)
            continue;
        for (int call = 1; call <= tallies[i].Calls; call += stride) {
            const TInjectedFailure failure{failables[i], call, GetParam()};
            const TRun run = RunScenario({failure, 0, SettleSteps});
            TOutcome outcome = Unseen;
            const std::string fault = Judge(run, references, outcome);
            if (fault.empty())
                ++tallies[i].Outcomes[std::size_t(outcome)];
            else if (++faults <= 20)
                ADD_FAILURE() << Describe(failure) << ": " << fault;
        }
    }
    PrintTallies(failables, tallies, stride, GetParam());
    EXPECT_EQ(faults, 0);
}

INSTANTIATE_TEST_SUITE_P(Codes, TSweep, testing::Values(DDERR_OUTOFMEMORY, DDERR_SURFACELOST),
                         [](const auto& info) {
                             return info.param == DDERR_OUTOFMEMORY ? "OutOfMemory" : "SurfaceLost";
                         });

} // namespace
