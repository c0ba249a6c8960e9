#pragma once

#include <QImage>
#include <QPoint>

// The cursor shown over the player's pieces: a gloved hand pointing up, 32 by
// 32 with alpha, its fingertip on the hot spot.
inline constexpr QPoint HandHotSpot(3, 5);

QImage HandCursor();
