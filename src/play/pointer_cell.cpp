/*
 * Turns a pointer position in a client area, which shows the scene stretched to fill it, into the
 * board cell under it, and answers (0, 0) when the pointer is off the board or the area is empty.
 */
#include "pointer_cell.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t Truncated(double value) {
    return static_cast<std::int64_t>(value);
}

// The column or row, 1..8, under a scene coordinate measured from the
// board's edge.
int CellNumberAt(double sceneOffset) {
    const std::int64_t index = Truncated(sceneOffset - CellInset) / CellPitch + 1;
    // The board's far edge, which CellAtPointer accepts inclusively, would give one past the last
    // cell, so the result is clamped to BoardSize.
    return static_cast<int>(std::min<std::int64_t>(index, BoardSize));
}

} // namespace

TPoint CellAtPointer(int x, int y, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0)
        return {};
    const double sx = static_cast<double>(SceneWidth) / clientWidth;
    const double sy = static_cast<double>(SceneHeight) / clientHeight;
    const bool onBoard = x <= Truncated(SceneWidth / sx) && x >= 0 &&
                         y <= Truncated(SceneHeight / sy) && y >= Truncated(StatusStripHeight / sy);
    if (!onBoard)
        return {};
    return {CellNumberAt(x * sx), CellNumberAt(y * sy - StatusStripHeight)};
}
