#pragma once

#include "gdi/bitmap.h"

#include <string>

// The bitmap called name: embedded in the program, else a BMP file of that
// name; scaled to the desired sizes unless they are 0. Empty when neither
// exists.
TBitmapPtr LoadNamedBitmap(const std::string& name, int desiredWidth, int desiredHeight);

// The program carries every bitmap the scene draws from with 1 to this many
// pixels to each pixel of the scene.
inline constexpr int LargestPixelScale = 3;

// The name of the bitmap called name drawn at scale pixels to each pixel of
// the scene: the name itself at 1, "IDB_EYE_2X" for "IDB_EYE" at 2.
std::string ScaledBitmapName(const std::string& name, int scale);

// The bitmap called name with scale pixels to each pixel of the scene, the
// desired sizes counting the scene's pixels: the program's own picture at
// that scale, else the plain one enlarged. Empty when neither exists.
TBitmapPtr LoadScaledBitmap(const std::string& name, int scale, int desiredWidth,
                            int desiredHeight);
