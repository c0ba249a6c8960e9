/*
 * Paints the 32 by 32 hand cursor with antialiasing. First comes a translucent shadow of glove and
 * cuff, shifted down and right. Then the glove with a light gradient and dark outline, the cuff in
 * orange, and finally the creases and a line across the cuff as strokes without fill. Glove, Cuff
 * and Creases build these shapes as paths in pixel coordinates.
 */
#include "hand_cursor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int CursorSize = 32;

QPainterPath Glove() {
    QPainterPath finger;
    finger.addRoundedRect(QRectF(1.0, 3.4, 5.6, 14.0), 2.8, 2.8);
    QPainterPath palm;
    palm.addRoundedRect(QRectF(1.0, 13.0, 19.0, 12.6), 4.5, 4.5);
    QPainterPath knuckles;
    knuckles.addEllipse(QPointF(9.3, 13.8), 2.8, 3.2);
    knuckles.addEllipse(QPointF(14.1, 14.3), 2.7, 3.1);
    knuckles.addEllipse(QPointF(18.2, 15.6), 2.4, 2.9);
    // Uniting merges the overlapping shapes into one outline, so the pen draws only the glove's
    // outer edge and not where finger, palm and knuckles overlap.
    return finger.united(palm).united(knuckles);
}

QPainterPath Cuff() {
    QPainterPath cuff;
    cuff.addRoundedRect(QRectF(3.0, 24.6, 15.5, 5.4), 1.8, 1.8);
    return cuff;
}

// The curled fingers' gaps and the thumb folded across the palm.
QPainterPath Creases() {
    QPainterPath creases;
    creases.moveTo(6.6, 14.2);
    creases.lineTo(6.6, 17.2);
    creases.moveTo(11.8, 14.6);
    creases.lineTo(11.8, 17.4);
    creases.moveTo(16.3, 15.6);
    creases.lineTo(16.3, 17.8);
    creases.moveTo(1.6, 18.2);
    creases.cubicTo(5.0, 18.0, 8.5, 19.0, 11.0, 21.2);
    return creases;
}

} // namespace

QImage HandCursor() {
    QImage image(CursorSize, CursorSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage's memory is not initialised, so it is cleared to transparent before anything is
    // drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow is one united path, so the place where glove and cuff overlap is not darkened
    // twice by the 70-alpha fill.
    const QPainterPath glove = Glove().united(Cuff());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 70));
    painter.drawPath(glove.translated(1.4, 1.4));

    QLinearGradient light(QPointF(0, 3), QPointF(20, 28));
    light.setColorAt(0.0, QColor(255, 255, 255));
    light.setColorAt(1.0, QColor(232, 226, 216));
    const QPen outline(QColor(38, 34, 30), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(outline);
    painter.setBrush(light);
    painter.drawPath(Glove());
    painter.setBrush(QColor(250, 196, 112));
    painter.drawPath(Cuff());
    // A thinner pen and no brush: the creases are open subpaths that would otherwise be filled.
    painter.setPen(QPen(QColor(38, 34, 30), 0.9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(Creases());
    painter.drawLine(QPointF(4.0, 27.3), QPointF(17.5, 27.3));
    return image;
}
