/*
 * Builds the eye overlay sheet from two renderings of the resting-pose sheet, one with eyes open
 * and one with them closed. For each side and straight facing, EyesFitBox first checks that the
 * two differ only inside the eye box, and only on opaque pixels that are not the key colour. A
 * single failure makes EyeSheet give nothing. CopyEyes then writes each differing pixel into both
 * the open and the closed frame at the same offset, leaving the key colour wherever the two agree.
 */
#include "eye_overlay.h"

#include "sheet_geometry.h"

namespace {

// Whether the two pictures differ only inside the eye box, on opaque pixels.
bool EyesFitBox(const QImage& open, const QImage& closed, QPoint frame, QPoint box, int scale) {
    // The box and (x, y) are both relative to the frame's top-left and both in scaled pixels, so
    // contains compares like with like.
    const QRect boxRect(box * scale, QSize(EyeSize, EyeSize) * scale);
    const QSize size = FrameSize(RestingPose) * scale;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QPoint at = frame * scale + QPoint(x, y);
            if (open.pixel(at) == closed.pixel(at))
                continue;
            // Outside the box, on a soft pixel, or in the key colour, a copied
            // pixel would not look as the sprite does.
            if (!boxRect.contains(x, y) || qAlpha(open.pixel(at)) != 255 ||
                qAlpha(closed.pixel(at)) != 255 || open.pixel(at) == EyeKeyColour ||
                closed.pixel(at) == EyeKeyColour)
                return false;
        }
    }
    return true;
}

void CopyEyes(QImage& sheet, const QImage& open, const QImage& closed, int side, int facing,
              int scale) {
    // The eye box's top-left inside the resting sheet, in scaled pixels; both pictures are read at
    // the same place.
    const QPoint source = (FrameOrigin(RestingPose, side, facing) + EyeBoxInFrame(facing)) * scale;
    const QPoint closedAt = ToQRect(EyeFrame(side, BlinkClosed, facing)).topLeft() * scale;
    const QPoint openAt = ToQRect(EyeFrame(side, BlinkOpen, facing)).topLeft() * scale;
    for (int y = 0; y < EyeSize * scale; ++y) {
        for (int x = 0; x < EyeSize * scale; ++x) {
            const QRgb openPixel = open.pixel(source + QPoint(x, y));
            const QRgb closedPixel = closed.pixel(source + QPoint(x, y));
            // Pixels that agree keep the key colour in both frames, so the game shows the sprite
            // beneath them.
            if (openPixel == closedPixel)
                continue;
            sheet.setPixel(openAt + QPoint(x, y), openPixel);
            sheet.setPixel(closedAt + QPoint(x, y), closedPixel);
        }
    }
}

} // namespace

QPoint EyeBoxInFrame(int facing) {
    // The eye offset in the cell, minus where the frame sits in the cell, gives the eye box's
    // offset within the frame.
    return EyeOffset(facing) - ToQPoint(FrameOffsetInCell(RestingPose));
}

std::optional<QImage> EyeSheet(const QImage& openPose1, const QImage& closedPose1, int scale) {
    QImage sheet(EyeSheetSize.Width * scale, EyeSheetSize.Height * scale, QImage::Format_RGB32);
    // Filling with the key first makes every pixel not written by CopyEyes transparent to the
    // game.
    sheet.fill(EyeKeyColour);
    for (int side = 1; side <= SideCount; ++side) {
        for (int facing = 1; facing <= StraightFacings; ++facing) {
            if (!EyesFitBox(openPose1, closedPose1, FrameOrigin(RestingPose, side, facing),
                            EyeBoxInFrame(facing), scale))
                return std::nullopt;
            CopyEyes(sheet, openPose1, closedPose1, side, facing, scale);
        }
    }
    return sheet;
}
