/*
 * Draws the lines of LineTo. Thin pens step pixel by pixel with the minor coordinate rounded;
 * clipping on the major axis comes from working out the range of steps that stays inside the
 * target. Wider pens are drawn by Qt through PaintWithQt, on the line's bounding box grown by the
 * pen's reach. An end beyond CoordinateLimit fails the call without moving the pen.
 */
#include "gdi/drawing.h"
#include "gdi/qt_painting.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace {

bool WithinLimit(std::int64_t x, std::int64_t y) {
    return std::llabs(x) <= CoordinateLimit && std::llabs(y) <= CoordinateLimit;
}

// a / b rounded to the nearest integer, halves upwards; b > 0.
std::int64_t RoundedDivision(std::int64_t a, std::int64_t b) {
    // Division truncates toward zero, so a negative remainder means the quotient is stepped down
    // to the floor: a = -2, b = 3 gives twice -1, quotient 0, remainder -1, result -1.
    const std::int64_t twice = 2 * a + b;
    const std::int64_t quotient = twice / (2 * b);
    return twice % (2 * b) < 0 ? quotient - 1 : quotient;
}

struct TLine {
    std::int64_t X0, Y0, X1, Y1;
};

// Steps along the longer axis, the other coordinate rounded to the nearest
// pixel; only the steps that land inside the target are visited.
void DrawThinLine(const TTargetView& view, const TLine& line, std::uint32_t pixel) {
    const std::int64_t dx = line.X1 - line.X0;
    const std::int64_t dy = line.Y1 - line.Y0;
    // Equal spans step along x.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    const std::int64_t start = alongX ? line.X0 : line.Y0;
    const std::int64_t direction = (alongX ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t extent = alongX ? view.Memory.Width : view.Memory.Height;
    // first and last bound i so that start + direction * i stays in [0, extent): going right from
    // -3 in a 10-pixel target, i runs from 3 to below 13.
    const std::int64_t first = direction > 0 ? -start : start - extent + 1;
    const std::int64_t last = direction > 0 ? extent - start : start + 1;
    // i stops before steps, so the end point is never drawn and a zero-length line draws nothing.
    for (std::int64_t i = std::max<std::int64_t>(0, first); i < std::min(steps, last); ++i) {
        const std::int64_t major = start + direction * i;
        const std::int64_t minor = alongX ? line.Y0 + RoundedDivision(i * dy, steps)
                                          : line.X0 + RoundedDivision(i * dx, steps);
        const int x = int(alongX ? major : minor);
        const int y = int(alongX ? minor : major);
        // Only the major axis is clipped by the loop bounds, so the minor coordinate is checked
        // for each pixel.
        if (alongX ? (minor >= 0 && minor < view.Memory.Height)
                   : (minor >= 0 && minor < view.Memory.Width))
            view.Write(x, y, pixel);
    }
}

// A pen wider than any coordinate covers as much as one of that limit; a
// wider reach would overflow the painted area's coordinates.
void DrawWideLine(const TTargetView& view, const TLine& line, const TPen& pen) {
    // The capped width serves both as the Qt pen width and as the margin added around the line's
    // bounding box.
    const int reach = int(std::min<std::int64_t>(pen.Width, CoordinateLimit));
    const QRect area =
        QRect(QPoint(int(std::min(line.X0, line.X1)), int(std::min(line.Y0, line.Y1))),
              QPoint(int(std::max(line.X0, line.X1)), int(std::max(line.Y0, line.Y1))))
            .adjusted(-reach, -reach, reach, reach);
    PaintWithQt(view, area, [&](QPainter& painter) {
        painter.setPen(
            QPen(QtColorOf(pen.Color), reach, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawLine(QPoint(int(line.X0), int(line.Y0)), QPoint(int(line.X1), int(line.Y1)));
    });
}

} // namespace

bool LineTo(TDeviceContext* dc, int x, int y) {
    const auto view = ViewOf(dc);
    if (!view)
        return false;
    // Widening to 64 bits keeps the differences and products in DrawThinLine from overflowing.
    const TLine line{dc->PenX, dc->PenY, x, y};
    if (!WithinLimit(line.X0, line.Y0) || !WithinLimit(line.X1, line.Y1))
        return false;
    // The position moves even for a null pen, which draws nothing.
    dc->PenX = x;
    dc->PenY = y;
    if (dc->Pen.Style == PS_NULL)
        return true;
    // Widths 0 and 1 both take the thin path.
    if (dc->Pen.Width <= 1)
        DrawThinLine(*view, line, PixelFromColor(dc->Pen.Color, view->Layout));
    else
        DrawWideLine(*view, line, dc->Pen);
    return true;
}
