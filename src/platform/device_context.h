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

// A GDI colour: red in bits 0-7, green in 8-15, blue in 16-23.
using TColorRef = std::uint32_t;

enum TPenStyle : std::int32_t {
    PS_SOLID = 0,
    PS_NULL = 5,
};

struct TPen {
    TPenStyle Style = PS_SOLID;
    std::int32_t Width = 1; // in pixels; 0 draws as 1
    TColorRef Color = 0;
};

inline constexpr int LF_FACESIZE = 32;

// A logical font: what is asked for; the closest font is matched when text is
// drawn. Kept by value, so a context never points at a deleted font.
struct TFont {
    std::int32_t Height = 0; // below 0: character height in pixels; above 0: cell
                             // height; 0: the default size
    std::int32_t Weight = 0; // 100..900; 0 normal
    bool Italic = false;
    char FaceName[LF_FACESIZE] = {}; // family, zero-terminated; empty: the default
};

enum TBackgroundMode : std::int32_t {
    TRANSPARENT = 1,
    OPAQUE = 2,
};

struct TBitmap;

// A device context: the pixels it draws into and its drawing state. Whoever
// creates one over surface memory sets Target and leaves the rest at its
// defaults.
struct TDeviceContext {
    TPixelMemory Target;
    bool MemoryContext = false; // made by CreateCompatibleDC: takes bitmaps
    TBitmap* Bitmap = nullptr;  // selected into a memory context; owns Target
    TPen Pen;
    TFont Font;
    TColorRef TextColor = 0;
    TColorRef BackColor = 0xFFFFFF;
    TBackgroundMode BackgroundMode = OPAQUE;
    std::int32_t PenX = 0; // where the next line starts
    std::int32_t PenY = 0;
};
