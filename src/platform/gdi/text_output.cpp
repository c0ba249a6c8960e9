/*
 * Draws UTF-8 text with its top at (x, y) in the context's font and text colour, painting with Qt
 * only within the area the text covers; an opaque background mode first fills the text cell with
 * the back colour.
 */
#include "gdi/drawing.h"
#include "gdi/qt_gui.h"
#include "gdi/qt_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <cstdlib>

bool TextOutA(TDeviceContext* dc, int x, int y, std::string_view text) {
    const auto view = ViewOf(dc);
    if (!view || !GuiApplicationRunning() || std::llabs(x) > CoordinateLimit ||
        std::llabs(y) > CoordinateLimit)
        return false;
    const QString string = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QFont font = QtFontOf(dc->Font);
    const QFontMetrics metrics(font);
    const QRect cell(x, y, metrics.horizontalAdvance(string), metrics.height());
    // Ink can reach past the cell of advance by line height, so both rectangles are repainted.
    const QRect ink = metrics.boundingRect(string).translated(x, y + metrics.ascent());
    PaintWithQt(*view, cell.united(ink), [&](QPainter& painter) {
        if (dc->BackgroundMode == OPAQUE)
            painter.fillRect(cell, QtColorOf(dc->BackColor));
        painter.setFont(font);
        painter.setPen(QtColorOf(dc->TextColor));
        painter.drawText(QPoint(x, y + metrics.ascent()), string);
    });
    return true;
}
