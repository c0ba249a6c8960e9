#pragma once

#include "device_context.h"
#include "geometry.h"

// The window the primary surface shows its pixels in. The main window
// implements it; tests use TMemoryWindow. The surface service only borrows a
// window: it must outlive every clipper and DirectDraw object given it.
class TPresentationWindow {
public:
    virtual TPixelSize ClientSize() const = 0;
    virtual TPixelPoint ClientToScreen(TPixelPoint client) const = 0;
    // The client area's pixels, 32-bit X8R8G8B8 with the unused byte 0xFF,
    // ClientSize() large; valid until the window changes size.
    virtual TPixelMemory ClientPixels() = 0;
    // The pixels of clientRect have changed. The window shows them at its next
    // paint; it must never paint from inside this call, since a paint may be
    // what copied the pixels.
    virtual void PixelsChanged(const TRect& clientRect) = 0;

protected:
    ~TPresentationWindow() = default;
};
