/*
 * Holds the one display state the simulated service shares: the mode and a generation that
 * advances on each change, and the failures tests inject, counted down per operation and handed
 * out on the chosen call.
 */
#include "display_state.h"

#include <algorithm>

TDisplayState& TDisplayState::Instance() {
    static TDisplayState state;
    return state;
}

void TDisplayState::ChangeMode(TDisplayFormat format) {
    Format = format;
    ++ModeGeneration;
}

void TDisplayState::AddFault(TDirectDrawOperation operation, int nthCall, THResult code) {
    // A count below 1 could never be reached by the countdown in TakeFault, so it is dropped; 1
    // means the next call fails.
    if (nthCall >= 1)
        Faults.push_back({operation, nthCall, code});
}

void TDisplayState::ClearFaults() {
    Faults.clear();
    Calls.fill(0);
}

std::optional<THResult> TDisplayState::TakeFault(TDirectDrawOperation operation) {
    ++Calls[std::size_t(operation)];
    if (Faults.empty()) // every call of every frame asks
        return std::nullopt;
    std::optional<THResult> result;
    for (TInjectedFault& fault : Faults)
        if (fault.Operation == operation && --fault.CallsLeft == 0 && !result)
            result = fault.Code;
    std::erase_if(Faults, [](const TInjectedFault& fault) { return fault.CallsLeft <= 0; });
    return result;
}
