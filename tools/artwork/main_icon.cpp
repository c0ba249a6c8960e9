#include "main_icon.h"

#include "creature_painter.h"

#include <QPainter>

namespace {

constexpr int IconSize = 32;

} // namespace

QImage MainIcon() {
    QImage image(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DrawCreature(painter, QPointF(10.0, 9.5), 2, 45.0, PoseLook(1), TEyes::Open, 0.36);
    DrawCreature(painter, QPointF(18.5, 18.5), 1, 90.0, PoseLook(1), TEyes::Open, 0.46);
    return image;
}
