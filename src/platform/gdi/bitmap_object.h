#pragma once

#include "device_context.h"
#include "gdi/bitmap_pixels.h"

// Counted while it lives, for the tests' leak checks.
struct TBitmap {
    explicit TBitmap(TBitmapPixels pixels);
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    TBitmapPixels Pixels;
    TDeviceContext* SelectedInto = nullptr; // a memory context drawing into it
};

TPixelMemory MemoryOf(TBitmap& bitmap);
