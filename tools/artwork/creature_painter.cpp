#include "creature_painter.h"

#include "palette.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <array>

namespace {

// Eyes sit on the front of the head, close together, small enough that a
// resting creature's eyes fit the 14 by 14 overlay in all four facings. Only
// fills are drawn there: Qt's antialiasing of pens of a pixel or less reaches
// a pixel further than their width.
constexpr double EyeForward = 9.5;
constexpr double EyeApart = 3.1;
constexpr double EyeLength = 3.1; // radius along the facing
constexpr double EyeWidth = 2.6;  // radius across it
constexpr double PupilRadius = 1.75;
constexpr double LidPen = 1.3;
constexpr std::array<double, 2> EyeSides{-EyeApart, EyeApart};

// Everything below is drawn in the creature's own frame: x forward, y to its right.
struct TCreature {
    QPainter& Painter;
    QTransform Ground; // the painter's transform with the origin on the creature's centre
    double Angle;
    TCreaturePose Pose;
    TCreatureColours Colours;
    double EyeSize;

    QTransform Local() const {
        QTransform transform;
        transform.rotate(Angle);
        transform.scale(Pose.Scale * Pose.Along, Pose.Scale * Pose.Across);
        return transform * Ground;
    }

    // Maps a screen offset from the centre into the creature's frame.
    QPointF ScreenToLocal(QPointF offset) const {
        QTransform transform;
        transform.rotate(Angle);
        transform.scale(Pose.Scale * Pose.Along, Pose.Scale * Pose.Across);
        return transform.inverted().map(offset);
    }

    QBrush BodyBrush() const {
        const QPointF light = ScreenToLocal({-0.36 * BodyRadius, -0.44 * BodyRadius});
        QRadialGradient gradient(light, 1.55 * BodyRadius);
        gradient.setColorAt(0.0, Colours.Light);
        gradient.setColorAt(0.42, Colours.Body);
        gradient.setColorAt(1.0, Colours.Shade);
        return gradient;
    }

    QPen OutlinePen(double width) const {
        return QPen(Colours.Outline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }
};

void DrawShadow(const TCreature& c) {
    const double lift = c.Pose.Lift;
    QPainter& p = c.Painter;
    p.save();
    p.setTransform(c.Ground);
    p.translate(1.0 + 0.5 * lift, 2.0 + 1.1 * lift);
    p.rotate(c.Angle);
    p.scale(c.Pose.Along, c.Pose.Across);
    const double radius = (BodyRadius + 1.5) * (1.0 - 0.006 * lift);
    const int alpha = static_cast<int>(86 - 0.7 * lift);
    QRadialGradient gradient(QPointF(0, 0), radius);
    gradient.setColorAt(0.0, QColor(18, 34, 12, alpha));
    gradient.setColorAt(lift > 0 ? 0.45 : 0.8, QColor(18, 34, 12, alpha));
    gradient.setColorAt(1.0, QColor(18, 34, 12, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.restore();
}

void DrawFeet(const TCreature& c) {
    QPainter& p = c.Painter;
    p.setPen(c.OutlinePen(1.2));
    p.setBrush(c.Colours.Feet);
    for (const double side : {-1.0, 1.0})
        p.drawEllipse(QPointF(12.0, side * 15.0 * c.Pose.FeetOut), 5.4, 4.2);
}

void DrawBody(const TCreature& c) {
    QPainter& p = c.Painter;
    p.setPen(c.OutlinePen(1.3));
    p.setBrush(c.BodyBrush());
    p.drawEllipse(QPointF(0, 0), BodyRadius, BodyRadius);
}

// Side 2 has round ears, side 1 a tuft of three feathers at the back: the
// sides differ in outline too, not only in colour. Both peek out from under
// the body.
void DrawEars(const TCreature& c) {
    QPainter& p = c.Painter;
    p.setPen(c.OutlinePen(1.2));
    p.setBrush(c.Colours.Feet);
    for (const double side : {-1.0, 1.0})
        p.drawEllipse(QPointF(-8.5, side * 16.5), 5.6, 5.6);
}

void DrawTuft(const TCreature& c) {
    QPainter& p = c.Painter;
    p.setPen(c.OutlinePen(1.2));
    p.setBrush(c.Colours.Feet);
    for (const double spread : {-1.0, 1.0, 0.0}) {
        p.save();
        p.rotate(180.0 + spread * 24.0);
        p.drawEllipse(QPointF(22.0 - 1.5 * spread * spread, 0.0), 5.6, 2.8);
        p.restore();
    }
}

void DrawCheeks(const TCreature& c) {
    QPainter& p = c.Painter;
    p.setPen(Qt::NoPen);
    p.setBrush(c.Colours.Cheeks);
    for (const double side : {-1.0, 1.0})
        p.drawEllipse(QPointF(6.0, side * 10.2), 2.6, 3.3);
}

// A soft gloss on the lit side, fixed to the screen, not to the facing.
void DrawGloss(const TCreature& c) {
    QPainter& p = c.Painter;
    p.save();
    p.setTransform(c.Ground);
    const double scale = c.Pose.Scale;
    p.translate(QPointF(-0.38 * BodyRadius, -0.46 * BodyRadius) * scale);
    p.rotate(-40.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 105));
    p.drawEllipse(QPointF(0, 0), 0.3 * BodyRadius * scale, 0.17 * BodyRadius * scale);
    p.restore();
}

void DrawOpenEye(const TCreature& c, double side) {
    QPainter& p = c.Painter;
    const double size = c.EyeSize;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(EyeForward, side), EyeLength * size, EyeWidth * size);
    p.setBrush(c.Colours.Pupil);
    const QPointF pupil(EyeForward + 0.9 * size, side * 0.94);
    p.drawEllipse(pupil, PupilRadius * size, PupilRadius * size);
    const QPointF glint = c.ScreenToLocal(QPointF(-0.6, -0.65) * c.Pose.Scale * size);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawEllipse(pupil + glint, 0.75 * size, 0.75 * size);
}

// Shut, the eye is a dark curve on the bare head.
void DrawClosedEye(const TCreature& c, double side) {
    QPainter& p = c.Painter;
    QPainterPath lid(QPointF(EyeForward - 0.3, side - 2.1));
    lid.quadTo(QPointF(EyeForward + 2.2, side), QPointF(EyeForward - 0.3, side + 2.1));
    p.setBrush(Qt::NoBrush);
    p.setPen(c.OutlinePen(LidPen));
    p.drawPath(lid);
}

} // namespace

TCreaturePose PoseLook(int pose) {
    switch (pose) {
    case 0: // crouched before or after a hop: spread out and low
        return {1.0, 1.10, 0.93, 0.0, 1.1};
    case 2: // lifting off
        return {1.08, 0.98, 1.03, 5.0, 0.95};
    case 3: // in the air
        return {1.17, 1.0, 1.0, 12.0, 0.85};
    case 4: // at the top of a jump
        return {1.3, 1.0, 1.0, 20.0, 0.8};
    default: // resting
        return {};
    }
}

double FacingAngle(int facing) {
    static constexpr std::array<double, 8> angles{0, 90, 180, 270, 45, 135, 225, 315};
    return angles[static_cast<std::size_t>(facing - 1)];
}

void DrawCreature(QPainter& painter, QPointF centre, int side, double angle,
                  const TCreaturePose& pose, TEyes eyes, double size, double eyeSize) {
    painter.save();
    painter.translate(centre);
    painter.scale(size, size);
    const TCreature creature{painter, painter.transform(),   angle,
                             pose,    CreatureColours(side), eyeSize};
    painter.setRenderHint(QPainter::Antialiasing);
    DrawShadow(creature);
    painter.setTransform(creature.Local());
    DrawFeet(creature);
    if (side == 2)
        DrawEars(creature);
    else
        DrawTuft(creature);
    DrawBody(creature);
    DrawCheeks(creature);
    DrawGloss(creature);
    for (const double eyeSide : EyeSides) {
        if (eyes == TEyes::Open)
            DrawOpenEye(creature, eyeSide * eyeSize);
        else
            DrawClosedEye(creature, eyeSide);
    }
    painter.restore();
}
