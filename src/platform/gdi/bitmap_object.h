#pragma once

#include "device_context.h"
#include "gdi/bitmap_pixels.h"

struct TBitmap {
    TBitmapPixels Pixels;
    TDeviceContext* SelectedInto = nullptr; // a memory context drawing into it
};

TPixelMemory MemoryOf(TBitmap& bitmap);
