#pragma once

#include "board_geometry.h"
#include "scene_geometry.h"

// A cell's picture starts this far inside its 50-pixel square.
inline constexpr int CellInset = 4;

// The cell under a pointer position in a client area of the given size, which
// shows the scene scaled to fill it; (0, 0) off the board or for an empty
// client area.
TPoint CellAtPointer(int x, int y, int clientWidth, int clientHeight);
