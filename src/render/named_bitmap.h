#pragma once

#include "gdi/bitmap.h"

#include <string>

// The bitmap called name: embedded in the program, else a BMP file of that
// name; scaled to the desired sizes unless they are 0. Empty when neither
// exists.
TBitmapPtr LoadNamedBitmap(const std::string& name, int desiredWidth, int desiredHeight);
