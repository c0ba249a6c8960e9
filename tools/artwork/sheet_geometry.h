#pragma once

#include "sprite_sheets.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The game's own statement of its sheets and its board, in Qt's types: the
// pictures are drawn to the sizes and places the drawing code reads them at.

// A tile is its cell's inside, where the overlays lie, framed by grid lines.
inline constexpr int InsideSize = MarkSize;
inline constexpr int TileBorder = MarkInset;
static_assert(InsideSize + 2 * TileBorder == TileSize && TileSize - TileBorder == CellPitch);

// The board without the status strip above it.
inline constexpr int BoardPixels = SceneHeight - StatusStripHeight;
static_assert(BoardPixels == SceneWidth);

inline QPoint ToQPoint(TPixelPoint point) {
    return {point.X, point.Y};
}

inline QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

inline QSize FrameSize(int pose) {
    const TPixelSize size = FrameSizes[static_cast<std::size_t>(pose)];
    return {size.Width, size.Height};
}

// Top-left of the piece frame for (side, facing), both counted from 1.
inline QPoint FrameOrigin(int pose, int side, int facing) {
    return ToQRect(PieceFrame(pose, side, facing)).topLeft();
}

// Where the eye overlay lies from the cell origin, for facings 1..4.
inline QPoint EyeOffset(int facing) {
    return ToQPoint(EyeOffsets[static_cast<std::size_t>(facing - 1)]);
}
