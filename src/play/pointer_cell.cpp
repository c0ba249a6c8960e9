#include "pointer_cell.h"

#include "board_geometry.h"

#include <algorithm>
#include <cstdint>

namespace {

std::int64_t Truncated(double value) {
    return static_cast<std::int64_t>(value);
}

// Row or column of a scene coordinate measured from the board's edge.
int CellIndex(double sceneOffset) {
    const std::int64_t index = Truncated(sceneOffset - CellInset) / CellPitch + 1;
    return static_cast<int>(std::min<std::int64_t>(index, BoardSize));
}

} // namespace

TBoardCellPos CellAtPointer(int x, int y, int clientWidth, int clientHeight) {
    if (clientWidth <= 0 || clientHeight <= 0)
        return {};
    const double sx = static_cast<double>(SceneWidth) / clientWidth;
    const double sy = static_cast<double>(SceneHeight) / clientHeight;
    const bool onBoard = x <= Truncated(SceneWidth / sx) && x >= 0 &&
                         y <= Truncated(SceneHeight / sy) && y >= Truncated(StatusStripHeight / sy);
    if (!onBoard)
        return {};
    return {CellIndex(x * sx), CellIndex(y * sy - StatusStripHeight)};
}
