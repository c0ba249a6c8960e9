#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <optional>

// The colour the game keys out of the eye overlay.
inline constexpr QRgb EyeKeyColour = 0xFFFF0000u;

// Where the overlay of facing 1..4 lies inside the resting-pose frame.
QPoint EyeBoxInFrame(int facing);

// The overlay sheet: for each side a closed-lids and an open-eyes frame in
// the four straight facings, keyed red everywhere the two resting pictures
// agree. Both frames cover the same pixels, so the open frame undoes the
// closed one exactly. Fails (gives nothing) when the eyes do not fit the
// overlay or do not lie on the opaque body, where copying a pixel would not
// give what the compositor gives. The resting pictures and the overlay have
// scale pixels to each pixel of the scene.
std::optional<QImage> EyeSheet(const QImage& openPose1, const QImage& closedPose1, int scale = 1);
