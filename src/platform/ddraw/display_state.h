#pragma once

#include "direct_draw_test_control.h"
#include "geometry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

// What the simulated display knows beyond any one object: its mode, the
// failures tests have asked for, and which objects are alive, so that a
// pointer handed back to the service is used only when it names a live
// object of the right kind. One per copy of the service.
class TDisplayState {
public:
    static TDisplayState& Instance();

    TDisplayFormat Format = TDisplayFormat::Xrgb8888;
    // Advances with every mode change; a surface made or restored in an
    // earlier generation is lost.
    std::uint64_t ModeGeneration = 0;
    TPixelSize ScreenSize{1920, 1080};
    int LiveObjectCount = 0;
    std::unordered_set<const void*> LiveSurfaces;
    std::unordered_set<const void*> LiveClippers;

    void ChangeMode(TDisplayFormat format);
    void AddFault(TDirectDrawOperation operation, int nthCall, THResult code);
    // Forgets the pending failures and the calls counted.
    void ClearFaults();
    // Counts one call of operation; the failure injected for this call, if any.
    std::optional<THResult> TakeFault(TDirectDrawOperation operation);
    int CallCount(TDirectDrawOperation operation) const { return Calls[std::size_t(operation)]; }

private:
    struct TInjectedFault {
        TDirectDrawOperation Operation;
        int CallsLeft;
        THResult Code;
    };
    std::vector<TInjectedFault> Faults;
    std::array<int, DirectDrawOperationCount> Calls{};
};

inline std::optional<THResult> InjectedFault(TDirectDrawOperation operation) {
    return TDisplayState::Instance().TakeFault(operation);
}
