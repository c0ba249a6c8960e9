#pragma once

#include "gdi/target_view.h"

#include <QColor>
#include <QRect>
#include <functional>

class QPainter;

// Paints with Qt on a copy of an area of the target, in target coordinates,
// and writes back only the pixels the painting changed. Qt cannot paint on
// every format a surface may have (16-bit masks, the unused byte of 32-bit
// pixels that must stay as the other drawing calls leave it), so it never
// paints on the target itself. Painting outside the area is cut off.
void PaintWithQt(const TTargetView& view, const QRect& area,
                 const std::function<void(QPainter&)>& paint);

QColor QtColorOf(TColorRef color);
