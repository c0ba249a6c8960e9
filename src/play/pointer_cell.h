#pragma once

// The scene the back buffer holds: a status strip above the 8 by 8 board.
inline constexpr int SceneWidth = 404;
inline constexpr int SceneHeight = 434;
inline constexpr int StatusStripHeight = 30;
inline constexpr int CellPitch = 50;
// A cell's picture starts this far inside its 50-pixel square.
inline constexpr int CellInset = 4;

struct TBoardCellPos {
    int X = 0; // 0 when the pointer is off the board
    int Y = 0;
    bool operator==(const TBoardCellPos&) const = default;
};

// The cell under a pointer position in a client area of the given size, which
// shows the scene scaled to fill it; (0, 0) off the board or for an empty
// client area.
TBoardCellPos CellAtPointer(int x, int y, int clientWidth, int clientHeight);
