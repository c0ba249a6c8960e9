/*
 * Reads and writes the raw pixel values of a DirectDraw surface in the surface's own format, and
 * colour-fills it. TLockedPixels locks the whole surface or a one-pixel rectangle for one scope
 * and unlocks it when the scope ends. Load and Store turn the pixel bytes into a little-endian
 * number and back, at the width the lock reports. FillSurface locks nothing and goes through Blt
 * instead. A failing Lock, Unlock or Blt is recorded as a non-fatal gtest failure, so the calling
 * test keeps running.
 */
#include "surface_pixel_access.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// The pixels of a locked surface, with its pixel size, until the guard ends.
class TLockedPixels {
public:
    // Reading only, the lock says so: the service then knows nothing changed.
    TLockedPixels(IDirectDrawSurface7* surface, const TRect* rect, std::uint32_t flags)
        : Surface(surface), Rect(rect) {
        // DDLOCK_WAIT is always added to the caller's flags. Lock fills Description with the pixel
        // pointer, the row pitch and the pixel format that Pixel and BytesPerPixel read.
        EXPECT_EQ(surface->Lock(rect, &Description, DDLOCK_WAIT | flags), DD_OK);
    }
    // Unlock gets the same rectangle that Lock got, which is why Rect is stored. In every caller
    // the rectangle is a local declared before the guard, so it still exists when the guard is
    // destroyed.
    ~TLockedPixels() { EXPECT_EQ(Surface->Unlock(Rect), DD_OK); }
    TLockedPixels(const TLockedPixels&) = delete;
    TLockedPixels& operator=(const TLockedPixels&) = delete;

    // The row stride is Pitch, not width times size. For example, pitch 64 at 2 bytes per pixel
    // puts (3, 2) at byte 2*64 + 3*2 = 134. After a rectangle lock the pointer starts at the
    // rectangle's corner, so callers pass (0, 0).
    std::uint8_t* Pixel(int x, int y) const {
        return static_cast<std::uint8_t*>(Description.Surface) + y * Description.Pitch +
               x * BytesPerPixel();
    }
    // 16-bit formats give 2, 24-bit give 3 and 32-bit give 4. A format under 8 bits gives 0.
    int BytesPerPixel() const { return int(Description.PixelFormat.RGBBitCount / 8); }
    const TDDSurfaceDesc2& Desc() const { return Description; }

private:
    IDirectDrawSurface7* Surface;
    const TRect* Rect;
    TDDSurfaceDesc2 Description;
};

// Pixels are little-endian words of their size.
std::uint32_t Load(const std::uint8_t* pixel, int bytes) {
    // Reads from the highest byte down, shifting each one in. So the bytes 34 12 at width 2 give
    // 0x1234, and a width of 0 gives 0.
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | pixel[i];
    return value;
}

// Writes the low byte first and drops any bits above the width. For example, 0x123456 at width 2
// stores 56 34.
void Store(std::uint8_t* pixel, int bytes, std::uint32_t value) {
    for (int i = 0; i < bytes; ++i, value >>= 8)
        pixel[i] = std::uint8_t(value);
}

} // namespace

// Rows are read in the outer loop, so Values[y * Width + x] is the pixel that TPixelGrid::At(x, y)
// looks up.
TPixelGrid ReadPixels(IDirectDrawSurface7* surface) {
    const TLockedPixels locked(surface, nullptr, DDLOCK_READONLY);
    TPixelGrid grid{int(locked.Desc().Width), int(locked.Desc().Height), {}};
    for (int y = 0; y < grid.Height; ++y)
        for (int x = 0; x < grid.Width; ++x)
            grid.Values.push_back(Load(locked.Pixel(x, y), locked.BytesPerPixel()));
    return grid;
}

std::uint32_t ReadPixel(IDirectDrawSurface7* surface, int x, int y) {
    // Right and bottom are exclusive, so this rectangle covers exactly the pixel (x, y).
    const TRect rect{x, y, x + 1, y + 1};
    const TLockedPixels locked(surface, &rect, DDLOCK_READONLY);
    return Load(locked.Pixel(0, 0), locked.BytesPerPixel());
}

void WritePixel(IDirectDrawSurface7* surface, int x, int y, std::uint32_t value) {
    const TRect rect{x, y, x + 1, y + 1};
    const TLockedPixels locked(surface, &rect, 0);
    Store(locked.Pixel(0, 0), locked.BytesPerPixel(), value);
}

// The fill value is a raw pixel in the surface's format, not a colour reference. A null area fills
// the whole surface.
void FillSurface(IDirectDrawSurface7* surface, std::uint32_t value, const TRect* area) {
    TDDBltFx effects;
    effects.FillColor = value;
    EXPECT_EQ(surface->Blt(area, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
}
