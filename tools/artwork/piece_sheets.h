#pragma once

#include "creature_painter.h"

#include <QImage>

// The sheet of one pose: a column per side, a row per facing, every frame
// centred on the piece's resting place. Premultiplied ARGB in which every
// transparent pixel is the word 0 and no colour channel exceeds its alpha.
// Drawn scale pixels to each pixel of the scene.
QImage PieceSheet(int pose, TEyes eyes, int scale = 1);

// Makes an image hold exactly what the game's compositor expects:
// premultiplied, fully transparent pixels all zero, channels within alpha.
QImage CleanPremultiplied(const QImage& image);
