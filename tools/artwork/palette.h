#pragma once

#include <QColor>

// The colours of one side's creatures. The two sides differ in hue (warm
// orange against deep blue, a pair colour-blind players tell apart) and
// clearly in lightness, so they stay distinct in greyscale too.
struct TCreatureColours {
    QColor Light; // the lit top of the body
    QColor Body;
    QColor Shade; // the body's far edge
    QColor Outline;
    QColor Feet;
    QColor Cheeks;
    QColor Pupil;
};

inline TCreatureColours CreatureColours(int side) {
    if (side == 1)
        return {QColor(255, 226, 140), QColor(248, 168, 62), QColor(226, 124, 40),
                QColor(140, 70, 22),   QColor(222, 118, 44), QColor(255, 120, 110, 120),
                QColor(52, 30, 18)};
    return {QColor(140, 184, 255), QColor(72, 118, 214), QColor(46, 78, 170),
            QColor(22, 36, 96),    QColor(52, 88, 184),  QColor(255, 140, 190, 110),
            QColor(16, 20, 48)};
}
