#pragma once

#include "direct_draw.h"

#include <cstdint>

// Controls of the simulated display, for tests: its pixel format, a display
// mode change that loses every surface, surfaces in a FOURCC format, and
// failures injected into chosen calls.

enum class TDisplayFormat {
    Palettized8,
    Rgb565,
    Rgb555,
    Rgb888,  // 24 bits: blue, green, red bytes
    Xrgb8888 // 32 bits; the default
};

// A name fit for a test's name.
constexpr const char* DisplayFormatName(TDisplayFormat format) {
    switch (format) {
    case TDisplayFormat::Palettized8:
        return "Palettized8";
    case TDisplayFormat::Rgb565:
        return "Rgb565";
    case TDisplayFormat::Rgb555:
        return "Rgb555";
    case TDisplayFormat::Rgb888:
        return "Rgb888";
    case TDisplayFormat::Xrgb8888:
        break;
    }
    return "Xrgb8888";
}

enum class TDirectDrawOperation {
    DirectDrawCreateEx,
    SetCooperativeLevel,
    CreateSurface,
    CreateClipper,
    RestoreAllSurfaces,
    SetHWnd,
    Blt,
    BltFast,
    GetDC,
    ReleaseDC,
    GetSurfaceDesc,
    Lock,
    Unlock,
    Restore,
    SetColorKey,
    SetClipper,
    QueryInterface,
};
inline constexpr int DirectDrawOperationCount = int(TDirectDrawOperation::QueryInterface) + 1;

constexpr const char* DirectDrawOperationName(TDirectDrawOperation operation) {
    constexpr const char* Names[DirectDrawOperationCount] = {"DirectDrawCreateEx",
                                                             "SetCooperativeLevel",
                                                             "CreateSurface",
                                                             "CreateClipper",
                                                             "RestoreAllSurfaces",
                                                             "SetHWnd",
                                                             "Blt",
                                                             "BltFast",
                                                             "GetDC",
                                                             "ReleaseDC",
                                                             "GetSurfaceDesc",
                                                             "Lock",
                                                             "Unlock",
                                                             "Restore",
                                                             "SetColorKey",
                                                             "SetClipper",
                                                             "QueryInterface"};
    return Names[int(operation)];
}

class IDirectDrawTestControl {
public:
    // Switches the display to format: every existing surface is lost. A lost
    // surface whose format is still the display's can be restored; any other
    // answers DDERR_WRONGMODE and must be created anew.
    virtual void ChangeDisplayMode(TDisplayFormat format) = 0;
    virtual TDisplayFormat DisplayFormat() const = 0;
    // The nth call of operation from now on (1 for the next) fails with code
    // and does nothing else.
    virtual void FailCall(TDirectDrawOperation operation, int nthCall, THResult code) = 0;
    // An off-screen surface of 16 bits per pixel in the FOURCC format fourCC.
    virtual THResult CreateFourCCSurface(IDirectDraw7* directDraw, std::uint32_t fourCC,
                                         std::uint32_t width, std::uint32_t height,
                                         IDirectDrawSurface7** surface) = 0;
    // Objects (DirectDraw objects, surfaces, clippers) not yet freed.
    virtual int LiveObjectCount() const = 0;
    // Live surfaces that are locked or have handed out a device context.
    virtual int BusySurfaceCount() const = 0;
    // Calls of operation since the last Reset, failed ones included.
    virtual int CallCount(TDirectDrawOperation operation) const = 0;
    // Back to a 32-bit display, no pending failures and no calls counted.
    virtual void Reset() = 0;

protected:
    ~IDirectDrawTestControl() = default;
};

extern "C" TUMBIKI_DIRECT_DRAW_EXPORT IDirectDrawTestControl* DirectDrawTestControl();
