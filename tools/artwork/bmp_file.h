#pragma once

#include <QByteArray>
#include <QImage>

// The game's pictures as BMP files of the plainest layout: a 40-byte
// information header, no compression, rows bottom-up and padded to 4 bytes.
// 24-bit pixels are B, G, R; 32-bit pixels are B, G, R, A with premultiplied
// colour.

// Any image, stored opaque at 24 bits.
QByteArray EncodeBmp24(const QImage& image);

// An image stored at 32 bits with its premultiplied alpha.
QByteArray EncodeBmp32(const QImage& image);
