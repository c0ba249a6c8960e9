#pragma once

#include "geometry.h"
#include "pixel_operations.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// The memory of one off-screen surface. Rows start 16-byte aligned, so the
// pitch is often more than the row's pixels need.
class TSurfacePixels {
public:
    static constexpr int RowAlignment = 16;

    // False when the memory cannot be had; the pixels start zeroed.
    bool Allocate(int width, int height, int bytesPerPixel);
    void FillWithGarbage();

    int Width() const { return PixelWidth; }
    int Height() const { return PixelHeight; }
    std::ptrdiff_t Pitch() const { return RowPitch; }
    TRect Bounds() const { return {0, 0, PixelWidth, PixelHeight}; }
    TPixelView View() const { return {Bytes.get(), RowPitch, PixelBytes}; }

private:
    std::unique_ptr<std::uint8_t[]> Bytes;
    int PixelWidth = 0;
    int PixelHeight = 0;
    int PixelBytes = 0;
    std::ptrdiff_t RowPitch = 0;
};
