/*
 * Each helper asks the surface once and, only on failure, a second time, passing on that second
 * result.
 */
#include "surface_release.h"

THResult UnlockSurface(IDirectDrawSurface7& surface, const TRect* rect) {
    const THResult result = surface.Unlock(rect);
    return Succeeded(result) ? result : surface.Unlock(rect);
}

THResult ReleaseSurfaceDC(IDirectDrawSurface7& surface, TDeviceContext* dc) {
    const THResult result = surface.ReleaseDC(dc);
    return Succeeded(result) ? result : surface.ReleaseDC(dc);
}
