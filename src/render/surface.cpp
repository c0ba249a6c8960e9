#include "surface.h"

#include "gdi/drawing.h"
#include "named_bitmap.h"

#include <algorithm>
#include <memory>

namespace {

struct TMemoryDcDeleter {
    void operator()(TDeviceContext* dc) const { DeleteDC(dc); }
};
using TMemoryDc = std::unique_ptr<TDeviceContext, TMemoryDcDeleter>;

// The first pixel of locked memory, read byte by byte: a word read could
// reach past the end of a narrow surface of fewer than 32 bits per pixel.
std::uint32_t FirstPixel(const TDDSurfaceDesc2& locked) {
    const auto* bytes = static_cast<const std::uint8_t*>(locked.Surface);
    const int byteCount = std::clamp(static_cast<int>(locked.PixelFormat.RGBBitCount / 8), 1, 4);
    std::uint32_t value = 0;
    for (int i = byteCount - 1; i >= 0; --i)
        value = value << 8 | bytes[i];
    return value;
}

} // namespace

THResult TSurface::Allocate(IDirectDraw7* directDraw, TDDSurfaceDesc2& description) {
    if (!directDraw)
        return E_INVALIDARG;
    if (const THResult result = directDraw->CreateSurface(&description, Surface.Receive(), nullptr);
        Failed(result))
        return result;
    Desc = TDDSurfaceDesc2{};
    if (const THResult result = Surface->GetSurfaceDesc(&Desc); Failed(result)) {
        Surface.Reset();
        return result;
    }
    Width = static_cast<std::int32_t>(Desc.Width);
    Height = static_cast<std::int32_t>(Desc.Height);
    return S_OK;
}

THResult TSurface::LoadBitmapFromName(const std::string& name, int desiredWidth,
                                      int desiredHeight) {
    if (!Surface || name.empty())
        return E_INVALIDARG;
    const TBitmapPtr bitmap = LoadNamedBitmap(name, desiredWidth, desiredHeight);
    if (!bitmap)
        return E_FAIL;
    return CopyBitmap(bitmap.get(), 0, 0, 0, 0);
}

THResult TSurface::CopyBitmap(TBitmap* bitmap, int sourceX, int sourceY, int sourceWidth,
                              int sourceHeight) {
    if (!bitmap || !Surface)
        return E_INVALIDARG;
    if (const THResult result = Surface->Restore(); Failed(result))
        return result;
    TDDSurfaceDesc2 description;
    if (const THResult result = Surface->GetSurfaceDesc(&description); Failed(result))
        return result;
    if (description.PixelFormat.Flags & DDPF_FOURCC)
        return E_NOTIMPL;
    TBitmapInfo info;
    if (!GetObjectA(bitmap, info))
        return E_INVALIDARG;
    const TMemoryDc memory(CreateCompatibleDC(nullptr));
    if (!memory)
        return E_FAIL;
    SelectObject(memory.get(), bitmap);
    if (memory->Bitmap != bitmap)
        return E_FAIL; // selected into another context: nothing could be copied
    TDeviceContext* surfaceDc = nullptr;
    if (const THResult result = Surface->GetDC(&surfaceDc); Failed(result))
        return result;
    StretchBlt(surfaceDc, 0, 0, static_cast<int>(description.Width),
               static_cast<int>(description.Height), memory.get(), sourceX, sourceY,
               sourceWidth ? sourceWidth : info.Width, sourceHeight ? sourceHeight : info.Height,
               SRCCOPY);
    return Surface->ReleaseDC(surfaceDc);
}

std::uint32_t TSurface::ColorToPixel(TColorRef color) {
    if (!Surface)
        return 0;
    TColorRef saved = CLR_INVALID;
    TDeviceContext* dc = nullptr;
    if (color != CLR_INVALID && Succeeded(Surface->GetDC(&dc))) {
        saved = GetPixel(dc, 0, 0);
        SetPixel(dc, 0, 0, color);
        Surface->ReleaseDC(dc);
    }
    std::uint32_t value = CLR_INVALID;
    TDDSurfaceDesc2 locked;
    if (Succeeded(Surface->Lock(nullptr, &locked, DDLOCK_WAIT))) {
        value = FirstPixel(locked);
        Surface->Unlock(nullptr);
    }
    // The drawing stand-ins read back the exact pixel value they would write.
    if (saved != CLR_INVALID && Succeeded(Surface->GetDC(&dc))) {
        SetPixel(dc, 0, 0, saved);
        Surface->ReleaseDC(dc);
    }
    return value;
}

THResult TSurface::SetColorKey(TColorRef color) {
    if (!Surface)
        return E_POINTER;
    ColorKeyed = true;
    const std::uint32_t pixel = ColorToPixel(color);
    const TDDColorKey key{pixel, pixel};
    return Surface->SetColorKey(DDCKEY_SRCBLT, &key);
}
