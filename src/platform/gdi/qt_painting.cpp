/*
 * PaintWithQt clips the area to the target and copies it into an RGB32 image through colours. It
 * paints a second copy with a painter moved so that target coordinates apply. Then it compares the
 * two copies pixel by pixel and writes back, in the target's format, only the pixels that differ.
 */
#include "gdi/qt_painting.h"

#include "gdi/color.h"

#include <QImage>
#include <QPainter>

QColor QtColorOf(TColorRef color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

namespace {

QRgb QtRgbOf(TColorRef color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

TColorRef ColorOfQtRgb(QRgb rgb) {
    return Rgb(std::uint8_t(qRed(rgb)), std::uint8_t(qGreen(rgb)), std::uint8_t(qBlue(rgb)));
}

QImage CopyOfArea(const TTargetView& view, const QRect& area) {
    // RGB32 rows are arrays of QRgb, which lets the scan lines be cast and filled directly.
    QImage copy(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < area.width(); ++x)
            row[x] =
                QtRgbOf(ColorFromPixel(view.Read(area.left() + x, area.top() + y), view.Layout));
    }
    return copy;
}

void WriteChanges(const TTargetView& view, const QRect& area, const QImage& before,
                  const QImage& after) {
    for (int y = 0; y < area.height(); ++y) {
        const auto* old = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        // Unchanged pixels are not written, so their bytes, the fourth byte of 32-bit pixels
        // included, stay as they were.
        for (int x = 0; x < area.width(); ++x)
            if (old[x] != now[x])
                view.Write(area.left() + x, area.top() + y,
                           PixelFromColor(ColorOfQtRgb(now[x]), view.Layout));
    }
}

} // namespace

void PaintWithQt(const TTargetView& view, const QRect& area,
                 const std::function<void(QPainter&)>& paint) {
    const QRect clipped = area.intersected(QRect(0, 0, view.Memory.Width, view.Memory.Height));
    if (clipped.isEmpty())
        return;
    const QImage before = CopyOfArea(view, clipped);
    QImage after = before.copy();
    {
        // The painter is scoped so it ends before WriteChanges reads the painted image.
        QPainter painter(&after);
        // The image's origin is the clipped area's top-left, so shifting by it lets paint use
        // target coordinates; the clip rectangle is then given in those coordinates.
        painter.translate(-clipped.topLeft());
        painter.setClipRect(clipped);
        paint(painter);
    }
    WriteChanges(view, clipped, before, after);
}
