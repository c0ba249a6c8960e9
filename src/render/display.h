#pragma once

#include "com_ptr.h"
#include "gdi/bitmap.h"

#include <cstdint>
#include <memory>
#include <string>

class TAlphaSheet;
class TSurface;

// What DrawAlpha answers when it draws nothing because there is no bitmap or
// the back buffer's pixels are not 16, 24 or 32 bits. Not a failure.
inline constexpr THResult AlphaNotDrawn = 1;

// A windowed display: the primary surface clipped to a window, and an
// off-screen back buffer of a fixed size into which every frame is drawn and
// which is then shown in the window. Failures are result codes.
//
// The display is as sharp as the window's screen: it takes a whole number of
// pixels to each of its callers' pixels, its scale, from the window's device
// pixel ratio, rounded up. The back buffer and every surface are that many
// times larger each way, and the display multiplies the positions, sizes and
// rectangles it is given; its callers draw in the same pixels at any scale.
class TDisplay final {
public:
    // The display is made through this entry point of the surface service;
    // without one, creation fails.
    explicit TDisplay(TDirectDrawCreateEx* directDrawCreateEx);
    ~TDisplay();
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    THResult ReleaseDevice();
    // Makes a back buffer of width by height pixels and gives window a client
    // area of exactly that size, inside the work area. The window must outlive
    // the display or its next creation. The scale is fixed here, from the
    // window's screen.
    THResult CreateWindowedDisplay(TPresentationWindow* window, std::int32_t width,
                                   std::int32_t height);
    // A new surface the size of the bitmap called name (embedded in the
    // program, else a BMP file), filled with it; on a failed fill the surface
    // is still made. Desired sizes of 0 keep the bitmap's own. The bitmap is
    // the one drawn for the display's scale, or, when the program has none,
    // the plain one enlarged.
    THResult CreateSurfaceFromBitmap(std::unique_ptr<TSurface>& surface, const std::string& name,
                                     int desiredWidth, int desiredHeight, std::uint32_t extraCaps);
    // The bitmap called name as drawn for the display's scale, for DrawAlpha;
    // empty when there is none.
    TBitmapPtr LoadScaledBitmap(const std::string& name) const;

    // Copies sourceRect of source (all of it for nullptr) with its top-left
    // corner at (x, y), clipped to the back buffer and to the source,
    // colour-keyed when the source has a key.
    THResult DrawSurface(std::int32_t x, std::int32_t y, const TSurface* source,
                         const TRect* sourceRect);
    // A plain copy in the back buffer's own pixels: not scaled.
    THResult BlitToBackBuffer(std::int32_t x, std::int32_t y, IDirectDrawSurface7* source,
                              const TRect* sourceRect, std::uint32_t flags);
    // pixelValue is a raw pixel of the back buffer's format.
    THResult ClearBackBuffer(std::uint32_t pixelValue);
    // Blends sourceRect of a 32-bit bitmap with premultiplied alpha (all of
    // it for nullptr) onto the back buffer at (x, y); the bitmap is one drawn
    // for the display's scale. Does not clip: a
    // destination outside the back buffer is refused by the lock, a source
    // rectangle outside the bitmap with E_INVALIDARG.
    THResult DrawAlpha(std::int32_t x, std::int32_t y, const TBitmap* bitmap,
                       const TRect* sourceRect);
    // The same for a sheet prepared for drawing many times, which goes
    // fastest once prepared for the back buffer's pixel format.
    THResult DrawAlpha(std::int32_t x, std::int32_t y, const TAlphaSheet& sheet,
                       const TRect* sourceRect);
    // Shows the back buffer in the window. After a display mode change it
    // answers DDERR_SURFACELOST with both buffers restored but not redrawn.
    // Once the window's screen wants another scale it shows nothing and
    // answers DDERR_SURFACELOST: the graphics must be made anew.
    THResult PresentBackBuffer();
    // Follows the window's client area on the screen; to be called after every
    // move or resize of the window.
    THResult TrackWindowRect();

    // New references; empty when there is none.
    TComPtr<IDirectDrawSurface7> GetBackBufferInterface() const { return BackBuffer; }
    TComPtr<IDirectDraw7> GetDirectDrawInterface() const { return DirectDraw; }

    bool IsWindowed() const { return Windowed; }
    // Pixels of the back buffer and the surfaces to each pixel the display's
    // callers draw in; 1 until a creation.
    int GetScale() const { return Scale; }
    // Whether the window's screen still asks for the display's scale.
    bool FitsWindowDensity() const;
    // The scale for a device pixel ratio: rounded up, from 1 to the largest
    // the program has pictures for.
    static int ScaleFor(double devicePixelRatio);
    // Where the back buffer is shown, in screen coordinates.
    const TRect& GetWindowRect() const { return WindowRect; }

    // A busy blitter is asked again this often before a present gives up; the
    // next frame tries anew.
    static constexpr int PresentAttempts = 64;

private:
    THResult CreateDevice(TPresentationWindow* window);
    void PlaceWindow(std::int32_t width, std::int32_t height);
    THResult CreateBuffers(std::int32_t width, std::int32_t height);
    THResult ClipToWindow();
    template <typename TBlendRows>
    THResult BlendLocked(std::int32_t x, std::int32_t y, std::int64_t width, std::int64_t height,
                         TBlendRows blendRows);

    TDirectDrawCreateEx* DirectDrawCreateEx;
    bool Windowed = false;
    TPresentationWindow* Wnd = nullptr;
    TComPtr<IDirectDraw7> DirectDraw;
    TComPtr<IDirectDrawSurface7> FrontBuffer;
    TComPtr<IDirectDrawSurface7> BackBuffer;
    TRect WindowRect;
    // The back buffer's size in its own pixels.
    std::int32_t Height = 0;
    std::int32_t Width = 0;
    int Scale = 1;
};
