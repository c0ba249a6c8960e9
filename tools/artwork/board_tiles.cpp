/*
 * Draws the board's pictures at an integer scale. CellInside paints one cell's inside: a rounded
 * cushion with a radial gradient, green on the open board or yellow on a path. TileSheet lays nine
 * insides in a 3 by 3 grid of tiles, then writes the tile borders pixel by pixel. The frame or a
 * grid line is chosen by the tile's column and row, so the corner, edge and middle tiles differ.
 * MarksSheet stacks overlay rows of bare insides, each with a home outline on the sides that
 * OutlineSides gives for its row.
 */
#include "board_tiles.h"

#include "sheet_geometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>

namespace {

// Bits that combine, so one value names a corner or a single side.
enum TSide : unsigned { SideTop = 1, SideLeft = 2, SideBottom = 4, SideRight = 8 };

// Outline sides by row of the overlay sheet: the home lies on the cell's side
// of the line, the open board beyond it. Rows 2 and 3 complete the set of
// corners, though no board uses them.
constexpr std::array<unsigned, 9> OutlineSides{
    0,                      // none
    SideTop | SideLeft,     // inner corner of the lower-right home
    SideTop | SideRight,    //
    SideBottom | SideLeft,  //
    SideBottom | SideRight, // inner corner of the upper-left home
    SideTop,                // top row of the lower-right home
    SideBottom,             // bottom row of the upper-left home
    SideLeft,               // left column of the lower-right home
    SideRight,              // right column of the upper-left home
};

// Column 1 holds on-path insides; columns 0 and 2 hold plain ones.
constexpr int OverlayColumns = 3;

// Across a grid line, from the upper or left cell to the other: a soft groove.
constexpr std::array<QRgb, TileBorder> LineProfile{0xFFA4BE8Au, 0xFF86A56Cu, 0xFF86A56Cu,
                                                   0xFFA4BE8Au};
// Across the board's frame, from the outside in.
constexpr std::array<QRgb, TileBorder> FrameProfile{0xFF5C4128u, 0xFF8B6440u, 0xFFA9804Fu,
                                                    0xFF7A5734u};

// Compares luminance via qGray; on a tie the first colour is kept.
constexpr QRgb Darker(QRgb a, QRgb b) {
    return qGray(a) <= qGray(b) ? a : b;
}

// What one tile edge puts at distance `within` (0..3) from its outer pixel.
struct TBand {
    bool Present = false;
    bool Frame = false;
    int Index = 0; // into the profile
};

// edgeClass is the tile's column or row: 0 puts the frame on the near edge, 2 on the far edge, 1
// puts grid lines on both. The far frame's index is reversed, so with a 4-pixel border, within 3,
// the outermost pixel, reads FrameProfile[0] just like position 0 on a near frame.
TBand BandAt(int position, int edgeClass) {
    if (position < TileBorder)
        return {true, edgeClass == 0, position};
    if (position >= TileSize - TileBorder) {
        const int within = position - (TileSize - TileBorder);
        return edgeClass == 2 ? TBand{true, true, TileBorder - 1 - within}
                              : TBand{true, false, within};
    }
    return {};
}

QRgb BandColour(const TBand& band) {
    return band.Frame ? FrameProfile[static_cast<std::size_t>(band.Index)]
                      : LineProfile[static_cast<std::size_t>(band.Index)];
}

// Where bands cross at a tile corner, two frames keep the outer one (smaller index) and a frame
// covers a line. Two lines keep the darker colour, so the grooves cross without a light seam.
QRgb CrossingColour(const TBand& across, const TBand& down) {
    if (across.Frame && down.Frame)
        return FrameProfile[static_cast<std::size_t>(std::min(across.Index, down.Index))];
    if (across.Frame != down.Frame)
        return BandColour(across.Frame ? across : down);
    return Darker(BandColour(across), BandColour(down));
}

void DrawGridBands(QImage& sheet, QPoint origin, int column, int row, int scale) {
    // Walks the tile's scaled pixels; dividing by scale maps each back to a logical one, so every
    // logical pixel becomes a scale by scale block.
    for (int v = 0; v < TileSize * scale; ++v) {
        for (int u = 0; u < TileSize * scale; ++u) {
            const TBand across = BandAt(u / scale, column);
            const TBand down = BandAt(v / scale, row);
            if (!across.Present && !down.Present)
                continue;
            const QRgb colour = across.Present && down.Present
                                    ? CrossingColour(across, down)
                                    : BandColour(across.Present ? across : down);
            sheet.setPixel(origin + QPoint(u, v), colour);
        }
    }
}

// Strokes the home outline 2.5 from each side named, a 3-wide pen covering logical pixels 1 to 4.
// For SideTop | SideLeft the path runs from the bottom edge at x 2.5 up to y 8.5, bends through
// (2.5, 2.5) to (8.5, 2.5), then runs to the right edge. Flat caps end straight lines exactly at
// the cell's edges.
void DrawOutline(QPainter& painter, unsigned sides) {
    if (sides == 0)
        return;
    constexpr double edge = InsideSize - 2.5;
    constexpr double start = 2.5;
    constexpr double radius = 6.0;
    QPainterPath path;
    const bool vertical = (sides & (SideLeft | SideRight)) != 0;
    const bool horizontal = (sides & (SideTop | SideBottom)) != 0;
    const double x = (sides & SideLeft) ? start : edge;
    const double y = (sides & SideTop) ? start : edge;
    if (vertical && horizontal) {
        const double xEnd = (sides & SideLeft) ? InsideSize : 0.0;
        const double yEnd = (sides & SideTop) ? InsideSize : 0.0;
        const double dx = xEnd > x ? radius : -radius;
        const double dy = yEnd > y ? radius : -radius;
        path.moveTo(x, yEnd);
        path.lineTo(x, y + dy);
        path.quadTo(x, y, x + dx, y);
        path.lineTo(xEnd, y);
    } else if (vertical) {
        path.moveTo(x, 0);
        path.lineTo(x, InsideSize);
    } else {
        path.moveTo(0, y);
        path.lineTo(InsideSize, y);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(146, 92, 52), 3.0, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(path);
}

} // namespace

QImage CellInside(bool onPath, int scale) {
    QImage inside(InsideSize * scale, InsideSize * scale, QImage::Format_RGB32);
    // The plain fill shows in the 1-pixel margin and at the corners the rounded rectangle leaves.
    inside.fill(onPath ? QColor(226, 214, 150) : QColor(196, 217, 170));
    QPainter painter(&inside);
    // Everything after this is drawn in logical units, so the same shapes come out at every scale.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the middle, so the cushion's light falls from that
    // corner.
    QRadialGradient gradient(QPointF(18.0, 16.0), 36.0);
    if (onPath) {
        gradient.setColorAt(0.0, QColor(255, 250, 214));
        gradient.setColorAt(0.6, QColor(250, 236, 170));
        gradient.setColorAt(1.0, QColor(238, 218, 140));
    } else {
        gradient.setColorAt(0.0, QColor(234, 243, 220));
        gradient.setColorAt(0.6, QColor(219, 234, 200));
        gradient.setColorAt(1.0, QColor(206, 225, 184));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(QRectF(1.0, 1.0, InsideSize - 2.0, InsideSize - 2.0), 7.0, 7.0);
    return inside;
}

QImage TileSheet(int scale) {
    QImage sheet(3 * TileSize * scale, 3 * TileSize * scale, QImage::Format_RGB32);
    const QImage inside = CellInside(false, scale);
    QPainter painter(&sheet);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawImage(QPoint(column * TileSize + TileBorder, row * TileSize + TileBorder) *
                                  scale,
                              inside);
    // The painter is ended before DrawGridBands writes pixels into the same image directly.
    painter.end();
    // Bands go second, so they overwrite whatever lies in the tile borders.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            DrawGridBands(sheet, QPoint(column * TileSize, row * TileSize) * scale, column, row,
                          scale);
    return sheet;
}

// The insides come drawn at the sheet's scale; the outlines are scaled here.
QImage MarksSheet(int scale) {
    // An overlay cell is a bare inside with no border, so the sheet is 3 insides wide and 9 tall.
    const int inside = InsideSize * scale;
    QImage sheet(OverlayColumns * inside, static_cast<int>(OutlineSides.size()) * inside,
                 QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int row = 0; row < static_cast<int>(OutlineSides.size()); ++row) {
        for (int column = 0; column < OverlayColumns; ++column) {
            painter.save();
            painter.translate(column * inside, row * inside);
            // The clip keeps the outline's stroke inside its own cell; save and restore reset the
            // translation, clip and scale for each cell.
            painter.setClipRect(0, 0, inside, inside);
            painter.drawImage(0, 0, CellInside(column == 1, scale));
            // Set only after the inside is drawn, which would otherwise be enlarged a second time.
            painter.scale(scale, scale);
            painter.setRenderHint(QPainter::Antialiasing);
            DrawOutline(painter, OutlineSides[static_cast<std::size_t>(row)]);
            painter.restore();
        }
    }
    return sheet;
}
