/*
 * Builds inputs for the render tests: GDI bitmaps filled with given pixel words, and unfilled
 * off-screen surfaces created on the display's DirectDraw object.
 */
#include "render_fixture.h"

#include <cstring>

namespace {

// Copies the low `bytes` bytes of value; for 24-bit pixels this takes its low three bytes only on
// a little-endian machine.
void Store(std::uint8_t* pixel, int bytes, std::uint32_t value) {
    std::memcpy(pixel, &value, std::size_t(bytes));
}

} // namespace

TBitmapPtr MakeBitmap(int width, int height, int bitCount,
                      const std::vector<std::uint32_t>& words) {
    TBitmapPtr bitmap(CreateBitmap(width, height, bitCount));
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap.get(), info));
    // Rows step by WidthBytes, so padding is allowed for. Word i goes to column i % width of row i
    // / width; with width 4, word 5 lands at (1, 1).
    const int bytes = bitCount / 8;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int x = int(i) % width;
        const int y = int(i) / width;
        Store(info.Bits + y * info.WidthBytes + x * bytes, bytes, words[i]);
    }
    return bitmap;
}

std::unique_ptr<TSurface> TRenderTest::MakeSurface(int width, int height) {
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
    description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
    description.Width = std::uint32_t(width);
    description.Height = std::uint32_t(height);
    auto surface = std::make_unique<TSurface>();
    // A failed Allocate marks the test as failed but still returns the surface object.
    EXPECT_EQ(surface->Allocate(Display.GetDirectDrawInterface().Get(), description), DD_OK);
    return surface;
}
