#pragma once

#include <QImage>

// Each picture is drawn with scale pixels to each pixel of the scene: the
// same picture in finer detail, where a grid line's pixel is scale wide.

// The inside of a cell between its grid lines, 46 by 46: a soft cushion, or,
// on the path shown to the player, a sunlit one.
QImage CellInside(bool onPath, int scale = 1);

// The nine board tiles, 54 by 54 in a 3 by 3 grid (column: left edge, inner,
// right edge; row: top edge, inner, bottom edge). Each tile draws its own
// inside and the 4-pixel grid lines on all four sides; where a side is on the
// board's edge, it draws the frame instead. Overlapping neighbours agree on
// every shared pixel, so the order of drawing never shows.
QImage TileSheet(int scale = 1);

// The cell overlays, 46 by 46 in 3 columns by 9 rows: column 0 plain,
// column 1 on the path, column 2 (never shown) plain again; row r carries the
// home outline of code 2r + 1, row 0 none.
QImage MarksSheet(int scale = 1);
