#pragma once

#include "device_context.h"
#include "direct_draw_results.h"
#include "direct_draw_types.h"
#include "geometry.h"
#include "presentation_window.h"

#include <cstdint>

// The software 2-D surface service: reference-counted objects behind abstract
// interfaces, created through the one entry point DirectDrawCreateEx. A
// reference obtained from the service is released with Release; the object
// lives while it has references. Calls never throw: every failure is a result
// code, and a bad argument is answered with a code, never followed.

#define TUMBIKI_DIRECT_DRAW_EXPORT __attribute__((visibility("default")))

class IUnknown {
public:
    // Stores a new reference in *object, or nullptr and E_NOINTERFACE.
    virtual THResult QueryInterface(const TGuid& interfaceId, void** object) = 0;
    virtual std::uint32_t AddRef() = 0;
    virtual std::uint32_t Release() = 0;

protected:
    ~IUnknown() = default;
};

// Restricts copies to the primary surface to the client area of a window.
class IDirectDrawClipper : public IUnknown {
public:
    // Flags must be 0; a null window detaches the clipper from any window.
    virtual THResult SetHWnd(std::uint32_t flags, TPresentationWindow* window) = 0;

protected:
    ~IDirectDrawClipper() = default;
};

class IDirectDrawSurface7 : public IUnknown {
public:
    // Copies sourceRect of source onto destRect, stretched; null rectangles
    // mean the whole surface. With DDBLT_COLORFILL there is no source and
    // effects->FillColor fills destRect. On the primary surface destRect is in
    // screen coordinates and the copy is clipped to the clipper's window.
    virtual THResult Blt(const TRect* destRect, IDirectDrawSurface7* source,
                         const TRect* sourceRect, std::uint32_t flags, const TDDBltFx* effects) = 0;
    // Copies sourceRect of source with its top-left corner at (x, y), without
    // stretching or clipping: the destination must lie inside this surface.
    virtual THResult BltFast(std::uint32_t x, std::uint32_t y, IDirectDrawSurface7* source,
                             const TRect* sourceRect, std::uint32_t flags) = 0;
    // A device context drawing into this surface's pixels, until ReleaseDC.
    virtual THResult GetDC(TDeviceContext** deviceContext) = 0;
    virtual THResult ReleaseDC(TDeviceContext* deviceContext) = 0;
    virtual THResult GetSurfaceDesc(TDDSurfaceDesc2* description) = 0;
    // Fills description with the pitch, the pixel format and in Surface the
    // address of rect's top-left pixel (the whole surface when rect is null).
    virtual THResult Lock(const TRect* rect, TDDSurfaceDesc2* description, std::uint32_t flags) = 0;
    // rect is null or the rectangle given to Lock.
    virtual THResult Unlock(const TRect* rect) = 0;
    // Gives a lost surface its memory back; the contents are undefined.
    virtual THResult Restore() = 0;
    // A null key removes the source colour key.
    virtual THResult SetColorKey(std::uint32_t flags, const TDDColorKey* key) = 0;
    // Primary surface only; a null clipper detaches the current one.
    virtual THResult SetClipper(IDirectDrawClipper* clipper) = 0;

protected:
    ~IDirectDrawSurface7() = default;
};

class IDirectDraw7 : public IUnknown {
public:
    // Only DDSCL_NORMAL, windowed sharing of the desktop, is available.
    virtual THResult SetCooperativeLevel(TPresentationWindow* window, std::uint32_t flags) = 0;
    // The primary surface (DDSCAPS_PRIMARYSURFACE, no size) or an off-screen
    // surface of the given size in the display's pixel format, or in a FOURCC
    // format given with DDSD_PIXELFORMAT. outer must be null.
    virtual THResult CreateSurface(TDDSurfaceDesc2* description, IDirectDrawSurface7** surface,
                                   IUnknown* outer) = 0;
    virtual THResult CreateClipper(std::uint32_t flags, IDirectDrawClipper** clipper,
                                   IUnknown* outer) = 0;
    // Restores every surface made by this object; the first failure is returned.
    virtual THResult RestoreAllSurfaces() = 0;

protected:
    ~IDirectDraw7() = default;
};

// deviceGuid must be null (the one display), interfaceId IID_IDirectDraw7 and
// outer null; *directDraw receives an IDirectDraw7*.
using TDirectDrawCreateEx = THResult(TGuid* deviceGuid, void** directDraw, const TGuid* interfaceId,
                                     IUnknown* outer);

extern "C" TUMBIKI_DIRECT_DRAW_EXPORT THResult DirectDrawCreateEx(TGuid* deviceGuid,
                                                                  void** directDraw,
                                                                  const TGuid* interfaceId,
                                                                  IUnknown* outer);
