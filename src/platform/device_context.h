#pragma once

#include <cstdint>

// Plain data shared by the surface service and the bitmap and drawing
// stand-ins. The surface service runs in a module of its own; a device context
// it hands out over a surface's memory must be drawable by the drawing
// stand-ins in the program, so the context is plain data both include, never
// an object of either library.

struct TPixelFormat {
    std::uint32_t BitCount = 0; // 8 (palettized), 16, 24 or 32
    std::uint32_t RedMask = 0;
    std::uint32_t GreenMask = 0;
    std::uint32_t BlueMask = 0;
};

// Pixels in memory: rows Pitch bytes apart, top row first.
struct TPixelMemory {
    std::uint8_t* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int Pitch = 0;
    TPixelFormat Format;
};

// A device context: the pixels it draws into and its drawing state. Whoever
// creates one over surface memory sets Target and leaves the rest at its
// defaults.
struct TDeviceContext {
    TPixelMemory Target;
};
