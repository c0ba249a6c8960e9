#include "surface_pixels.h"

#include <cstring>
#include <new>

bool TSurfacePixels::Allocate(int width, int height, int bytesPerPixel) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{width} * bytesPerPixel;
    const std::ptrdiff_t pitch = (rowBytes + RowAlignment - 1) / RowAlignment * RowAlignment;
    const auto size = static_cast<std::size_t>(pitch * height);
    Bytes.reset(new (std::nothrow) std::uint8_t[size]());
    if (!Bytes)
        return false;
    PixelWidth = width;
    PixelHeight = height;
    PixelBytes = bytesPerPixel;
    RowPitch = pitch;
    return true;
}

// What a lost surface holds after its memory came back: a pattern, not the old
// picture, so that nothing can rely on contents surviving a loss.
void TSurfacePixels::FillWithGarbage() {
    std::memset(Bytes.get(), 0xCD, static_cast<std::size_t>(RowPitch * PixelHeight));
}
