#pragma once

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

// The cell overlays, inset into the tile: column 0 plain, column 1 on the
// shown path; one row per home outline.
inline constexpr const char* MarksBitmap = "IDB_CELLSI";
inline constexpr TPixelSize MarksSize{138, 414};
inline constexpr int MarkSize = 46;
inline constexpr int MarkInset = 4;

// The eyes: two columns per side (closed, open), one row per straight
// facing; pure red is transparent.
inline constexpr const char* EyeBitmap = "IDB_EYE";
inline constexpr TPixelSize EyeSheetSize{56, 56};
inline constexpr int EyeSize = 14;

// The piece sheets, one per pose, named this followed by the pose number:
// one column per side, one row per facing.
inline constexpr const char* PoseSheetPrefix = "IDB_TUMBO";
inline constexpr int PoseCount = 5;

// One frame of each pose's sheet.
inline constexpr std::array<TPixelSize, PoseCount> FrameSizes{
    {{60, 60}, {60, 60}, {70, 70}, {80, 90}, {100, 100}}};

// Where the eye overlay lies in the cell for facings 1..4 (index facing - 1).
inline constexpr std::array<TPixelPoint, 4> EyeOffsets{{{32, 19}, {21, 33}, {14, 19}, {21, 13}}};

// The back buffer's first fill, before any cell is drawn.
inline constexpr std::uint8_t BackgroundGrey = 128;
