/*
 * Lists every move of the piece on (x, y) into Paths, reading a cell's Owner as its board value,
 * then finds the path ending on a chosen cell.
 */
#include "game_state.h"
#include "move_rules.h"

void TGame::FindPaths(int x, int y) {
    Paths.Clear();
    const auto ownerAt = [this](int cx, int cy) { return Board(cx, cy).Owner; };
    ForEachMove(TPoint{x, y}, ownerAt, [this](const TMovePath& path) { Paths.Append(path); });
}

// The path with the fewest points wins; among equally short ones the later.
int TGame::FindPathTo(int x, int y) const {
    // Starting at the largest possible length lets any path qualify, and <= lets a later path of
    // equal length replace an earlier one.
    int bestLength = MaxPathPoints;
    // 0 is returned when no path ends on (x, y).
    int result = 0;
    for (int i = 1; i <= Paths.Count(); ++i) {
        const TMovePath& path = Paths[i];
        if (path.PointCount >= 1 && path.Destination() == TPoint{x, y} &&
            path.PointCount <= bestLength) {
            result = i;
            bestLength = path.PointCount;
        }
    }
    return result;
}
