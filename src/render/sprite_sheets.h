#pragma once

#include "board_cell.h"
#include "geometry.h"
#include "scene_geometry.h"

#include <array>
#include <cstdint>

// Where things lie in the back buffer and in the bitmaps the scene draws from.

constexpr TPixelPoint CellOrigin(int x, int y) {
    return {(x - 1) * CellPitch, (y - 1) * CellPitch + StatusStripHeight};
}

// The board tiles: a 3 by 3 grid, one picture per TileKind 1..9.
inline constexpr const char* TilesBitmap = "IDB_CELLS";
inline constexpr TPixelSize TilesSize{162, 162};

constexpr TRect TileFrame(int kind) {
    const int left = (kind - 1) % 3 * TileSize;
    const int top = (kind - 1) / 3 * TileSize;
    return {left, top, left + TileSize, top + TileSize};
}

// The cell overlays, inset into the tile: column 0 plain, column 1 on the
// shown path; one row per home outline, two HomeBorder values apart.
inline constexpr const char* MarksBitmap = "IDB_CELLSI";
inline constexpr TPixelSize MarksSize{138, 414};
inline constexpr int MarkSize = 46;
inline constexpr int MarkInset = 4;

constexpr TRect MarkFrame(bool onPath, int homeBorder) {
    const int left = (onPath ? 1 : 0) * MarkSize;
    const int top = (homeBorder - 1) / 2 * MarkSize;
    return {left, top, left + MarkSize, top + MarkSize};
}

// The pieces and their eyes are drawn for both side values, 1 and 2.
inline constexpr int SideCount = 2;

// The eyes: two columns per side (closed, open), one row per straight
// facing; pure red is transparent.
inline constexpr const char* EyeBitmap = "IDB_EYE";
inline constexpr TPixelSize EyeSheetSize{56, 56};
inline constexpr int EyeSize = 14;

// The piece sheets, one per pose, named this followed by the pose number:
// one column per side, one row per facing. Only the resting pose has rows
// for the diagonal facings, which a piece takes while it turns.
inline constexpr const char* PoseSheetPrefix = "IDB_TUMBO";
inline constexpr int PoseCount = 5;

constexpr int FacingsOfPose(int pose) {
    return pose == RestingPose ? AllFacings : StraightFacings;
}

// One frame of each pose's sheet.
inline constexpr std::array<TPixelSize, PoseCount> FrameSizes{
    {{60, 60}, {60, 60}, {70, 70}, {80, 90}, {100, 100}}};

// The frame of a piece of the given side and facing in its pose's sheet.
constexpr TRect PieceFrame(int pose, int side, int facing) {
    const TPixelSize size = FrameSizes[std::size_t(pose)];
    const int left = (side - 1) * size.Width;
    const int top = (facing - 1) * size.Height;
    return {left, top, left + size.Width, top + size.Height};
}

// Every frame is centred on its piece's tile area: its top-left lies this
// far from the cell's origin.
constexpr TPixelPoint FrameOffsetInCell(int pose) {
    const TPixelSize size = FrameSizes[std::size_t(pose)];
    return {-(size.Width - TileSize) / 2, -(size.Height - TileSize) / 2};
}

// The eyes of a resting piece, closed or open (a TBlink above BlinkNone).
constexpr TRect EyeFrame(int side, int blink, int facing) {
    const int left = EyeSize * (2 * (side - 1) + blink - BlinkClosed);
    const int top = EyeSize * (facing - 1);
    return {left, top, left + EyeSize, top + EyeSize};
}

// Where the eye overlay lies in the cell for facings 1..4 (index facing - 1).
inline constexpr std::array<TPixelPoint, StraightFacings> EyeOffsets{
    {{32, 19}, {21, 33}, {14, 19}, {21, 13}}};

// The back buffer's first fill, before any cell is drawn.
inline constexpr std::uint8_t BackgroundGrey = 128;
