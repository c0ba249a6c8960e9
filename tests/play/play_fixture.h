#pragma once

#include "play_controller.h"

#include <gtest/gtest.h>
#include <vector>

// Records what play control asks of the window.
class TRecordingHost : public TPlayHost {
public:
    int Frames = 0;
    std::vector<int> CursorSlots;

    void PresentFrame() override { ++Frames; }
    void SetCursorSlot(int slot) override { CursorSlots.push_back(slot); }
    int LastCursor() const { return CursorSlots.empty() ? 0 : CursorSlots.back(); }
};

// The client pixel at the middle of a cell's picture, in an unscaled window.
inline int PixelX(int x) {
    return (x - 1) * 50 + 29;
}
inline int PixelY(int y) {
    return 30 + (y - 1) * 50 + 29;
}

// A game at a chosen home size and side, driven through the controller with a
// fixed clock and a recording host.
class TPlayTest : public testing::Test {
protected:
    TGame Game;
    TRecordingHost Host;
    TPlayController Play{Game, Host, [] { return TTimeOfDay{12, 30, 15, 500}; }};

    // Starts new games until the human has the side asked for.
    void NewGameWith(int width, int height, int humanSide);
    // Replaces every piece: the lists take the cells in the order given, one
    // per piece of the home size; every piece rests facing right.
    void Place(const std::vector<TPoint>& human, const std::vector<TPoint>& computer);
    void PointAt(int x, int y) { Play.FormMouseMove(PixelX(x), PixelY(y)); }
    void ClickAt(int x, int y) { Play.FormMouseDown(PixelX(x), PixelY(y)); }
    // Selects the piece on `from` and clicks `to` with the pointer.
    void HumanMove(TPoint from, TPoint to);
    // Ticks until no move runs; returns the number of moves that ended.
    int RunUntilIdle(int maxTicks = 100000);
    // Ticks until no move runs, at most maxTicks, holding the state rules
    // after every tick; a broken rule fails at once, naming the tick.
    void RunCheckedUntilIdle(int maxTicks);
    bool Idle() const { return Game.GamePhase == PhaseWaitingForHuman && Game.StepsLeft == 0; }
};

// The state rules that hold after every tick: no picture is asked for that
// does not exist, and outside a move the board and the compact data agree.
void ExpectConsistent(const TGame& game);
