#pragma once

#include "direct_draw.h"

// A surface left locked or holding a device context refuses every later
// copy, lock and presentation, so a picture drawn through it would stay as it
// is for good. A refused Unlock or ReleaseDC is therefore asked once more
// before its failure is passed on.
THResult UnlockSurface(IDirectDrawSurface7& surface, const TRect* rect);
THResult ReleaseSurfaceDC(IDirectDrawSurface7& surface, TDeviceContext* dc);
