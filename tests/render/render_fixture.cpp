#include "render_fixture.h"

#include <cstring>

namespace {

// The pixels of a locked surface, with its pixel size, until the guard ends.
class TLockedPixels {
public:
    TLockedPixels(IDirectDrawSurface7* surface, const TRect* rect) : Surface(surface), Rect(rect) {
        EXPECT_EQ(surface->Lock(rect, &Description, DDLOCK_WAIT), DD_OK);
    }
    ~TLockedPixels() { EXPECT_EQ(Surface->Unlock(Rect), DD_OK); }

    std::uint8_t* Pixel(int x, int y) const {
        return static_cast<std::uint8_t*>(Description.Surface) + y * Description.Pitch +
               x * BytesPerPixel();
    }
    int BytesPerPixel() const { return int(Description.PixelFormat.RGBBitCount / 8); }
    const TDDSurfaceDesc2& Desc() const { return Description; }

private:
    IDirectDrawSurface7* Surface;
    const TRect* Rect;
    TDDSurfaceDesc2 Description;
};

std::uint32_t Load(const std::uint8_t* pixel, int bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, pixel, std::size_t(bytes));
    return value;
}

void Store(std::uint8_t* pixel, int bytes, std::uint32_t value) {
    std::memcpy(pixel, &value, std::size_t(bytes));
}

} // namespace

TPixelGrid ReadPixels(IDirectDrawSurface7* surface) {
    const TLockedPixels locked(surface, nullptr);
    TPixelGrid grid{int(locked.Desc().Width), int(locked.Desc().Height), {}};
    for (int y = 0; y < grid.Height; ++y)
        for (int x = 0; x < grid.Width; ++x)
            grid.Values.push_back(Load(locked.Pixel(x, y), locked.BytesPerPixel()));
    return grid;
}

std::uint32_t ReadPixel(IDirectDrawSurface7* surface, int x, int y) {
    const TRect rect{x, y, x + 1, y + 1};
    const TLockedPixels locked(surface, &rect);
    return Load(locked.Pixel(0, 0), locked.BytesPerPixel());
}

void WritePixel(IDirectDrawSurface7* surface, int x, int y, std::uint32_t value) {
    const TRect rect{x, y, x + 1, y + 1};
    const TLockedPixels locked(surface, &rect);
    Store(locked.Pixel(0, 0), locked.BytesPerPixel(), value);
}

void FillSurface(IDirectDrawSurface7* surface, std::uint32_t value) {
    TDDBltFx effects;
    effects.FillColor = value;
    ASSERT_EQ(surface->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
}

TBitmapPtr MakeBitmap(int width, int height, int bitCount,
                      const std::vector<std::uint32_t>& words) {
    TBitmapPtr bitmap(CreateBitmap(width, height, bitCount));
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap.get(), info));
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
    EXPECT_EQ(surface->Allocate(Display.GetDirectDrawInterface().Get(), description), DD_OK);
    return surface;
}
