/*
 * Checks bitmap sizes against the limits and makes zeroed pixels, with 24-bit rows padded to 4
 * bytes.
 */
#include "gdi/bitmap_pixels.h"

bool BitmapSizeAllowed(std::int64_t width, std::int64_t height) {
    return width >= 1 && height >= 1 && width <= MaxBitmapSide && height <= MaxBitmapSide &&
           width * height <= MaxBitmapPixels;
}

TBitmapPixels BlankPixels(int width, int height, int bitCount) {
    // Width 5 at 24 bits is 15 bytes, rounded up to 16.
    const int pitch = (width * (bitCount / 8) + 3) / 4 * 4;
    return {width, height, bitCount, pitch, std::vector<std::uint8_t>(std::size_t(pitch) * height)};
}
