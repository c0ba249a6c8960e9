#pragma once

#include "device_context.h"

#include <cstdint>
#include <memory>

// Bitmaps in ordinary memory: 24-bit, or 32-bit with the fourth byte kept.
// Loaded by name from the bitmaps embedded in the program or from a BMP file,
// or made blank.

struct TModuleInstance;
using TInstanceHandle = const TModuleInstance*;

// The program itself for no name: the module whose embedded bitmaps
// LoadImageA finds. Any other name has no such module here.
TInstanceHandle GetModuleHandleA(const char* moduleName);

inline constexpr std::uint32_t IMAGE_BITMAP = 0;
inline constexpr std::uint32_t LR_LOADFROMFILE = 0x10;
inline constexpr std::uint32_t LR_CREATEDIBSECTION = 0x2000;

// With LR_LOADFROMFILE, name is a path (UTF-8) and the instance is not used;
// without it, name is an embedded bitmap of the instance (letters, digits
// and '_', case ignored). Desired sizes of 0 keep the bitmap's own size;
// others scale it while loading. Nothing (nullptr) when the bitmap is
// missing, the file is not a readable BMP, or a size is negative or too large.
TBitmap* LoadImageA(TInstanceHandle instance, const char* name, std::uint32_t type,
                    int desiredWidth, int desiredHeight, std::uint32_t flags);

// A zeroed 24- or 32-bit bitmap; nullptr for other depths or sizes too large.
TBitmap* CreateBitmap(int width, int height, int bitCount);

// What GetObjectA tells about a bitmap. Rows run top to bottom, WidthBytes
// apart; see TBitmapPixels for the byte order.
struct TBitmapInfo {
    int Width = 0;
    int Height = 0;
    int WidthBytes = 0;
    int BitsPixel = 0;
    std::uint8_t* Bits = nullptr;
};

bool GetObjectA(const TBitmap* bitmap, TBitmapInfo& info);

// Fails, keeping the bitmap, while it is selected into a device context.
bool DeleteObject(TBitmap* bitmap);

struct TBitmapDeleter {
    void operator()(TBitmap* bitmap) const { DeleteObject(bitmap); }
};
using TBitmapPtr = std::unique_ptr<TBitmap, TBitmapDeleter>;
