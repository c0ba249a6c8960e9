#pragma once

#include <QByteArray>
#include <QImage>
#include <optional>

// The one BMP layout the game reads: a 14-byte file header, a 40-byte
// information header, no compression, rows bottom-up and padded to 4 bytes.
// 24-bit pixels are B, G, R; 32-bit pixels are B, G, R, A with premultiplied
// colour.

// Any image, stored opaque at 24 bits.
QByteArray EncodeBmp24(const QImage& image);

// An image stored at 32 bits with its premultiplied alpha.
QByteArray EncodeBmp32(const QImage& image);

// Reads exactly the layout above (24 or 32 bits) back; anything else, or a
// file too short for what its headers claim, gives nothing. A 32-bit file
// comes back as premultiplied ARGB, its bytes taken as they stand.
std::optional<QImage> DecodeBmp(const QByteArray& bytes);
