/*
 * Makes, describes and deletes bitmaps in ordinary memory, counting the live ones for tests. The
 * constructor and destructor adjust the count. CreateBitmap refuses depths other than 24 and 32
 * and sizes that BitmapSizeAllowed rejects. DeleteObject refuses a bitmap that is still selected.
 */
#include "gdi/bitmap.h"

#include "gdi/bitmap_object.h"
#include "gdi/bitmap_test_control.h"

#include <utility>

namespace {

int LiveBitmaps = 0;

} // namespace

TBitmap::TBitmap(TBitmapPixels pixels) : Pixels(std::move(pixels)) {
    ++LiveBitmaps;
}

TBitmap::~TBitmap() {
    --LiveBitmaps;
}

int LiveBitmapCount() {
    return LiveBitmaps;
}

TPixelMemory MemoryOf(TBitmap& bitmap) {
    TBitmapPixels& pixels = bitmap.Pixels;
    const std::uint32_t bitCount = std::uint32_t(pixels.BitCount);
    // The masks are fixed red, green and blue ones at either depth, matching the blue, green, red
    // byte order of TBitmapPixels.
    return {pixels.Bytes.data(), pixels.Width, pixels.Height, pixels.Pitch,
            TPixelFormat{bitCount, 0xFF0000, 0x00FF00, 0x0000FF}};
}

TBitmap* CreateBitmap(int width, int height, int bitCount) {
    if ((bitCount != 24 && bitCount != 32) || !BitmapSizeAllowed(width, height))
        return nullptr;
    return new TBitmap{BlankPixels(width, height, bitCount)};
}

// Asking about a bitmap does not change it; the pixels' address is handed
// out writable all the same, as the platform's call does.
bool GetObjectA(const TBitmap* bitmap, TBitmapInfo& info) {
    if (bitmap == nullptr)
        return false;
    const TBitmapPixels& pixels = bitmap->Pixels;
    info = {pixels.Width, pixels.Height, pixels.Pitch, pixels.BitCount,
            const_cast<std::uint8_t*>(pixels.Bytes.data())};
    return true;
}

bool DeleteObject(TBitmap* bitmap) {
    // A selected bitmap owns its context's Target pixels, so deleting it then would leave that
    // context over freed memory.
    if (bitmap == nullptr || bitmap->SelectedInto != nullptr)
        return false;
    delete bitmap;
    return true;
}
