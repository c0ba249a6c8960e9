#pragma once

#include "com_ptr.h"
#include "gdi/bitmap.h"
#include "gdi/color.h"

#include <cstdint>
#include <string>

// One off-screen surface whose contents come from a bitmap, optionally with
// a source colour key. Its memory may be lost with a display mode change;
// after a restore it is refilled with LoadBitmapFromName or CopyBitmap, and
// the colour key stays in force.
class TSurface final {
public:
    // A surface drawn with scale pixels to each pixel of the scene: the
    // bitmaps that refill it are loaded at that scale.
    explicit TSurface(int scale = 1) : Scale(scale) {}
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    // Creates the surface as described; Desc, Width and Height then tell what
    // the service made.
    THResult Allocate(IDirectDraw7* directDraw, TDDSurfaceDesc2& description);
    // Desired sizes count the scene's pixels.
    THResult LoadBitmapFromName(const std::string& name, int desiredWidth, int desiredHeight);
    // Stretches a region of bitmap over the whole surface; a source width or
    // height of 0 stands for the bitmap's.
    THResult CopyBitmap(TBitmap* bitmap, int sourceX, int sourceY, int sourceWidth,
                        int sourceHeight);
    // The surface's raw pixel value for a colour, as the drawing stand-ins
    // write it: 0 without a surface, CLR_INVALID when the surface refuses the
    // device context or the lock the conversion needs. For CLR_INVALID, the
    // pixel at (0, 0) as it is.
    std::uint32_t ColorToPixel(TColorRef color);
    // Source colour key: pixels of that colour are not copied. A colour the
    // surface cannot convert sets no key: a wrong one would show the
    // transparent pixels.
    THResult SetColorKey(TColorRef color);

    // A new reference; empty until Allocate succeeds.
    TComPtr<IDirectDrawSurface7> GetInterface() const { return Surface; }

    const TDDSurfaceDesc2& GetDesc() const { return Desc; }
    bool IsColorKeyed() const { return ColorKeyed; }
    std::int32_t GetWidth() const { return Width; }
    std::int32_t GetHeight() const { return Height; }

private:
    THResult ConvertColor(TColorRef color, std::uint32_t& pixel);
    THResult WriteFirstPixel(TColorRef color, TColorRef* previous);
    THResult ReadFirstPixel(std::uint32_t& pixel);

    TComPtr<IDirectDrawSurface7> Surface;
    TDDSurfaceDesc2 Desc;
    bool ColorKeyed = false;
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    int Scale = 1;
};
