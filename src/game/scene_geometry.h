#pragma once

// The picture of a game in pixels, shared by the drawing and by pointer
// input: a status strip above the 8 by 8 board. Cells are CellPitch apart,
// but each one's tile area is TileSize square, so it overlaps the next cell
// to the right and below; the last ones end at the scene's edges.
inline constexpr int SceneWidth = 404;
inline constexpr int SceneHeight = 434;
inline constexpr int StatusStripHeight = 30;
inline constexpr int CellPitch = 50;
inline constexpr int TileSize = 54;
