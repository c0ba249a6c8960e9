#include "main_icon.h"

#include "creature_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <initializer_list>

namespace {

// The board's cushion in its wooden frame, a rounded square filling the icon
// but for a margin the size of the theme's usual one.
void DrawPlate(QPainter& painter, double size) {
    const double margin = size / 16.0;
    const QRectF outer(margin, margin, size - 2 * margin, size - 2 * margin);
    const double radius = size * 0.16;
    const double frame = size / 24.0;
    painter.setPen(Qt::NoPen);
    QLinearGradient wood(outer.topLeft(), outer.bottomRight());
    wood.setColorAt(0.0, QColor(178, 136, 86));
    wood.setColorAt(1.0, QColor(112, 79, 47));
    painter.setBrush(wood);
    painter.drawRoundedRect(outer, radius, radius);
    const QRectF inner = outer.adjusted(frame, frame, -frame, -frame);
    QRadialGradient cushion(inner.topLeft() + QPointF(0.4, 0.35) * inner.width(),
                            0.8 * inner.width());
    cushion.setColorAt(0.0, QColor(234, 243, 220));
    cushion.setColorAt(0.6, QColor(219, 234, 200));
    cushion.setColorAt(1.0, QColor(196, 217, 170));
    painter.setBrush(cushion);
    painter.drawRoundedRect(inner, radius - frame, radius - frame);
}

// Where and how large each creature stands, in a 32-pixel design scaled to
// the icon's size.
struct TFigure {
    QPointF Centre;
    int Side;
    double Angle;
    double Size;
    double EyeSize;
};

void DrawFigures(QPainter& painter, double size, std::initializer_list<TFigure> figures) {
    const double unit = size / 32.0;
    for (const TFigure& figure : figures)
        DrawCreature(painter, figure.Centre * unit, figure.Side, figure.Angle, PoseLook(1),
                     TEyes::Open, figure.Size * unit, figure.EyeSize);
}

} // namespace

QImage MainIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (size <= 24) {
        // Too small for two: one creature looking at the viewer, its eyes
        // enlarged so that they still show.
        DrawFigures(painter, size, {{{16.0, 18.0}, 1, 90.0, 0.64, size < 20 ? 2.3 : 2.0}});
    } else if (size <= 32) {
        DrawFigures(painter, size,
                    {{{10.0, 9.5}, 2, 120.0, 0.36, 1.5}, {{18.5, 18.5}, 1, 90.0, 0.46, 1.5}});
    } else {
        DrawPlate(painter, size);
        DrawFigures(painter, size,
                    {{{11.0, 11.5}, 2, 120.0, 0.28, 1.2}, {{19.0, 19.0}, 1, 90.0, 0.36, 1.2}});
    }
    return image;
}
