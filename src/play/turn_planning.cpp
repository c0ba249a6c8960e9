#include "play_controller.h"

#include <array>
#include <cstdlib>

namespace {

// The facings clockwise on the screen: right, down-right, down, down-left,
// left, up-left, up, up-right.
constexpr std::array<int, 8> FacingCycle{1, 5, 2, 6, 3, 7, 4, 8};

int CyclePosition(int facing) {
    for (int i = 0; i < static_cast<int>(FacingCycle.size()); ++i)
        if (FacingCycle[static_cast<std::size_t>(i)] == facing)
            return i;
    return -1;
}

} // namespace

void TPlayController::PlanTurn(int fromFacing, int toFacing) {
    int f = CyclePosition(fromFacing);
    const int t = CyclePosition(toFacing);
    int n = 0;
    // A facing outside the cycle (no piece) has nothing to turn from or to.
    if (f >= 0 && t >= 0) {
        // The way round is chosen once: going the long way wraps past the
        // end of the cycle, where comparing again would turn back.
        const int size = static_cast<int>(FacingCycle.size());
        const int step = std::abs(t - f) < 4 ? (t > f ? 1 : -1) : (t >= f ? -1 : 1);
        while (f != t) {
            f = (f + step + size) % size;
            ++n;
            Game.TurnSteps[n] = FacingCycle[static_cast<std::size_t>(f)];
        }
    }
    Game.TurnLength = n;
}
