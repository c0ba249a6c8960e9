/*
 * Wraps one DirectDraw surface. Allocate creates it and records the description the service
 * actually made. CopyBitmap and LoadBitmapFromName fill it by stretching a GDI bitmap through the
 * surface's device context. SetColorKey turns a colour into the surface's raw pixel value by
 * writing it at (0, 0) through a device context, reading it back through a lock and restoring the
 * old pixel. Device contexts and locks are given back through the retrying helpers of
 * surface_release.
 */
#include "surface.h"

#include "gdi/drawing.h"
#include "named_bitmap.h"
#include "surface_release.h"

#include <algorithm>
#include <memory>

namespace {

// Frees the memory context made by CreateCompatibleDC; unique_ptr calls it only for a non-null
// context.
struct TMemoryDcDeleter {
    void operator()(TDeviceContext* dc) const { DeleteDC(dc); }
};
using TMemoryDc = std::unique_ptr<TDeviceContext, TMemoryDcDeleter>;

// The first pixel of locked memory, read byte by byte: a word read could
// reach past the end of a narrow surface of fewer than 32 bits per pixel.
std::uint32_t FirstPixel(const TDDSurfaceDesc2& locked) {
    const auto* bytes = static_cast<const std::uint8_t*>(locked.Surface);
    // Bytes per pixel, e.g. 16 bits give 2 and 24 give 3; a count under 8 bits would give 0 and is
    // raised to 1.
    const int byteCount = std::clamp(static_cast<int>(locked.PixelFormat.RGBBitCount / 8), 1, 4);
    std::uint32_t value = 0;
    // Bytes are joined lowest address lowest, e.g. 0x34 then 0x12 at 16 bits give 0x1234.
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
    // Refilled from the made surface, whose sizes and format may differ from the request.
    Desc = TDDSurfaceDesc2{};
    if (const THResult result = Surface->GetSurfaceDesc(&Desc); Failed(result)) {
        // A surface without a description is dropped, so GetInterface stays empty and Width and
        // Height keep their earlier values.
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
    const TBitmapPtr bitmap = LoadScaledBitmap(name, Scale, desiredWidth, desiredHeight);
    if (!bitmap)
        return E_FAIL;
    // Source sizes of 0 stretch the whole loaded bitmap over the whole surface.
    return CopyBitmap(bitmap.get(), 0, 0, 0, 0);
}

THResult TSurface::CopyBitmap(TBitmap* bitmap, int sourceX, int sourceY, int sourceWidth,
                              int sourceHeight) {
    if (!bitmap || !Surface)
        return E_INVALIDARG;
    // Lost memory must be restored before a device context can draw into it.
    if (const THResult result = Surface->Restore(); Failed(result))
        return result;
    TDDSurfaceDesc2 description;
    if (const THResult result = Surface->GetSurfaceDesc(&description); Failed(result))
        return result;
    // A FOURCC surface is not filled through a device context, so it is refused before any context
    // is asked for.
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
    return ReleaseSurfaceDC(*Surface.Get(), surfaceDc);
}

std::uint32_t TSurface::ColorToPixel(TColorRef color) {
    if (!Surface)
        return 0;
    std::uint32_t pixel = CLR_INVALID;
    // Its result is not needed: ConvertColor leaves CLR_INVALID in pixel on every failure.
    ConvertColor(color, pixel);
    return pixel;
}

// The colour is written at (0, 0) through a device context and read back
// through a lock: the drawing stand-ins read back the exact value they would
// write. The pixel that was there is put back.
THResult TSurface::ConvertColor(TColorRef color, std::uint32_t& pixel) {
    pixel = CLR_INVALID;
    if (color == CLR_INVALID)
        return ReadFirstPixel(pixel);
    TColorRef saved = CLR_INVALID;
    if (const THResult result = WriteFirstPixel(color, &saved); Failed(result))
        return result;
    const THResult read = ReadFirstPixel(pixel);
    // A saved CLR_INVALID means GetPixel could not read (0, 0), so there is nothing to put back.
    const THResult restored = saved == CLR_INVALID ? S_OK : WriteFirstPixel(saved, nullptr);
    if (Failed(read) || Failed(restored))
        pixel = CLR_INVALID;
    // A failed read outranks a failed restore; both leave pixel invalid.
    return Failed(read) ? read : restored;
}

THResult TSurface::WriteFirstPixel(TColorRef color, TColorRef* previous) {
    TDeviceContext* dc = nullptr;
    if (const THResult result = Surface->GetDC(&dc); Failed(result))
        return result;
    if (previous)
        *previous = GetPixel(dc, 0, 0);
    SetPixel(dc, 0, 0, color);
    return ReleaseSurfaceDC(*Surface.Get(), dc);
}

THResult TSurface::ReadFirstPixel(std::uint32_t& pixel) {
    TDDSurfaceDesc2 locked;
    if (const THResult result = Surface->Lock(nullptr, &locked, DDLOCK_WAIT); Failed(result))
        return result;
    const std::uint32_t value = FirstPixel(locked);
    const THResult result = UnlockSurface(*Surface.Get(), nullptr);
    // Pixel is given only once the unlock succeeded, so a surface left locked yields no value.
    if (Succeeded(result))
        pixel = value;
    return result;
}

THResult TSurface::SetColorKey(TColorRef color) {
    if (!Surface)
        return E_POINTER;
    ColorKeyed = true;
    std::uint32_t pixel = CLR_INVALID;
    // For CLR_INVALID the key becomes whatever pixel already sits at (0, 0).
    if (const THResult result = ConvertColor(color, pixel); Failed(result))
        return result;
    // Low and high bounds equal, so exactly one raw value is transparent.
    const TDDColorKey key{pixel, pixel};
    return Surface->SetColorKey(DDCKEY_SRCBLT, &key);
}
