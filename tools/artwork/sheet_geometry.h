#pragma once

#include "scene_geometry.h"

#include <QPoint>
#include <QSize>
#include <array>

// The sizes the game's drawing code reads the pictures with. A frame of width
// fw is drawn (fw - 54) / 2 pixels left of a cell's tile area, so every frame
// is centred on the piece's resting place.

inline constexpr int SideCount = 2;
inline constexpr int PoseCount = 5;
inline constexpr int RestingPose = 1;
inline constexpr int StraightFacings = 4;
inline constexpr int AllFacings = 8;

inline constexpr int TileBorder = TileSize - CellPitch; // grid lines and the board's frame
inline constexpr int InsideSize = 46;                   // a cell's inside, between its grid lines
inline constexpr int BoardPixels = 404;
inline constexpr int EyeFrameSize = 14;

inline constexpr std::array<QSize, PoseCount> FrameSizes{
    QSize(60, 60), QSize(60, 60), QSize(70, 70), QSize(80, 90), QSize(100, 100)};

// Where the eye overlay of a resting piece lies, from the cell origin, by facing 1..4.
inline constexpr std::array<QPoint, StraightFacings> EyeOffsets{QPoint(32, 19), QPoint(21, 33),
                                                                QPoint(14, 19), QPoint(21, 13)};

inline constexpr int FacingsOfPose(int pose) {
    return pose == RestingPose ? AllFacings : StraightFacings;
}

// Top-left of the piece frame for (side, facing), both counted from 1.
inline QPoint FrameOrigin(int pose, int side, int facing) {
    const QSize size = FrameSizes[static_cast<std::size_t>(pose)];
    return {(side - 1) * size.width(), (facing - 1) * size.height()};
}

// Where a frame's top-left lands relative to the cell origin of its piece.
inline QPoint FrameOffsetInCell(int pose) {
    const QSize size = FrameSizes[static_cast<std::size_t>(pose)];
    return {-(size.width() - TileSize) / 2, -(size.height() - TileSize) / 2};
}
