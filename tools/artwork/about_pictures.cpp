/*
 * Paints the about dialog's two pictures on a 72-pixel square. A framed board cushion is drawn
 * first, then one creature whose place, side, angle, pose and scale differ by side.
 */
#include "about_pictures.h"

#include "board_tiles.h"
#include "creature_painter.h"

#include <QPainter>

namespace {

constexpr int PictureSize = 72;
constexpr int FrameWidth = 3;

// A single board cushion in the board's wooden frame.
void DrawCushion(QPainter& painter) {
    // Three nested fills give a 1-pixel dark edge, then a 1-pixel light one, then a darker ground.
    // The inside then covers everything from 3 pixels in, a 66 by 66 square.
    painter.fillRect(0, 0, PictureSize, PictureSize, QColor(92, 65, 40));
    painter.fillRect(1, 1, PictureSize - 2, PictureSize - 2, QColor(169, 128, 79));
    painter.fillRect(2, 2, PictureSize - 4, PictureSize - 4, QColor(122, 87, 52));
    const QImage inside =
        CellInside(false).scaled(PictureSize - 2 * FrameWidth, PictureSize - 2 * FrameWidth,
                                 Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(FrameWidth, FrameWidth, inside);
}

} // namespace

QImage AboutPicture(TAboutSide side) {
    QImage image(PictureSize, PictureSize, QImage::Format_RGB32);
    QPainter painter(&image);
    DrawCushion(painter);
    if (side == TAboutSide::Left) {
        DrawCreature(painter, QPointF(33.0, 32.0), 1, 0.0, PoseLook(3), TEyes::Open, 0.86);
    } else {
        DrawCreature(painter, QPointF(37.0, 35.0), 2, 180.0, PoseLook(1), TEyes::Open, 1.0);
    }
    return image;
}
