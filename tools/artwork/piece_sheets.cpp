/*
 * Draws one pose's sheet of creature frames and turns it into the pixel form the game's compositor
 * expects. PieceSheet lays the sheet out as a grid with one column per side and one row per
 * facing, taking each frame's size and origin from the shared sheet geometry. It clips the painter
 * to each frame and draws the creature at the frame's centre. The finished image then goes through
 * CleanPremultiplied before it is returned.
 */
#include "piece_sheets.h"

#include "sheet_geometry.h"

#include <algorithm>

namespace {

// Centre in scene units, before any scaling: a 40×30 frame gives (20, 15).
QPointF FrameCentre(QSize frame) {
    return {frame.width() / 2.0, frame.height() / 2.0};
}

} // namespace

QImage CleanPremultiplied(const QImage& image) {
    QImage clean = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < clean.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(clean.scanLine(y));
        for (int x = 0; x < clean.width(); ++x) {
            const int alpha = qAlpha(row[x]);
            // A pixel with zero alpha becomes the word 0 whatever colour it still holds; any other
            // pixel has each channel clamped to its alpha, so (r 200, g 10, b 10, a 128) becomes
            // (128, 10, 10, 128).
            row[x] = alpha == 0
                         ? 0u
                         : qRgba(std::min(qRed(row[x]), alpha), std::min(qGreen(row[x]), alpha),
                                 std::min(qBlue(row[x]), alpha), alpha);
        }
    }
    return clean;
}

QImage PieceSheet(int pose, TEyes eyes, int scale) {
    const QSize frame = FrameSize(pose);
    const int facings = FacingsOfPose(pose);
    // A 32×32 frame with 4 facings at scale 2 gives a sheet 64·SideCount pixels wide and 256 tall.
    QImage sheet(frame.width() * SideCount * scale, frame.height() * facings * scale,
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and the creatures cover only part of each frame.
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    // All geometry below is in scene pixels; the scale turns it into sheet pixels.
    painter.scale(scale, scale);
    for (int side = 1; side <= SideCount; ++side) {
        for (int facing = 1; facing <= facings; ++facing) {
            const QPointF centre = QPointF(FrameOrigin(pose, side, facing)) + FrameCentre(frame);
            painter.save();
            // The clip stops a creature that overruns its frame from painting into the next one;
            // the save/restore pair resets the clip before the next frame.
            painter.setClipRect(QRect(FrameOrigin(pose, side, facing), frame));
            DrawCreature(painter, centre, side, FacingAngle(facing), PoseLook(pose), eyes);
            painter.restore();
        }
    }
    // The painter must be finished before the image is converted and returned.
    painter.end();
    return CleanPremultiplied(sheet);
}
