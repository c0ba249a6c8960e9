#pragma once

#include "device_context.h"
#include "geometry.h"

#include <cstdint>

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
    // Changes with every change of the client pixels: each PixelsChanged, and
    // whatever else the window does to them (a new size, a fill). A surface
    // shown in the window relies on the pixels being as it left them while
    // the version stays.
    virtual std::uint64_t PixelsVersion() const = 0;

    // How many of its screen's pixels show one pixel of the window system's
    // logical coordinates; 1.5 and the like on screens scaled by fractions.
    virtual double DevicePixelRatio() const = 0;

    // Placement, for the display that gives the window its size. Sizes the
    // window so that its client area is size, with scale of the window's
    // pixels to each logical pixel: the window is size / scale logical pixels
    // large, its frame and menu bar grow around that, and from then on every
    // size and position of this interface counts the window's pixels.
    virtual void SetClientSize(TPixelSize size, int scale) = 0;
    // The whole window, frame included, in screen coordinates.
    virtual TRect FrameRect() const = 0;
    // Moves the window so that its frame's top-left corner is at topLeft.
    virtual void MoveFrameTo(TPixelPoint topLeft) = 0;
    // The part of the window's screen that panels and docks leave free, in
    // screen coordinates.
    virtual TRect WorkArea() const = 0;
    virtual TPixelSize ScreenSize() const = 0;

protected:
    ~TPresentationWindow() = default;
};
