#pragma once

#include <QPainter>
#include <QPointF>

enum class TEyes { Open, Closed };

// How a creature looks in one pose of its hop. Seen from above, a body nearer
// the viewer is drawn larger, and its shadow falls further from it.
struct TCreaturePose {
    double Scale = 1.0;   // body size; above 1 the body is off the ground
    double Across = 1.0;  // stretch across the facing (a crouch spreads out)
    double Along = 1.0;   // stretch along the facing
    double Lift = 0.0;    // height above the ground, in pixels
    double FeetOut = 1.0; // how far the feet peek out from under the body
};

TCreaturePose PoseLook(int pose);

// The body radius at scale 1; a resting piece fills most of a cell.
inline constexpr double BodyRadius = 21.0;

// A creature of side 1 or 2 standing at centre, looking at angle degrees
// (0 right, 90 down), size times as large as on the board. Light comes from
// the upper left whatever the facing. Its eyes are eyeSize times their size
// on the board: a small icon needs larger ones to show them at all.
void DrawCreature(QPainter& painter, QPointF centre, int side, double angle,
                  const TCreaturePose& pose, TEyes eyes, double size = 1.0, double eyeSize = 1.0);

// The facing's direction in degrees, for facings 1..8.
double FacingAngle(int facing);
