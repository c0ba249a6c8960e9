/*
 * Loads a named bitmap drawn for the display's scale and fills a new off-screen surface of the
 * bitmap's size with it.
 */
#include "display.h"
#include "named_bitmap.h"
#include "surface.h"

THResult TDisplay::CreateSurfaceFromBitmap(std::unique_ptr<TSurface>& surface,
                                           const std::string& name, int desiredWidth,
                                           int desiredHeight, std::uint32_t extraCaps) {
    if (!DirectDraw || name.empty())
        return E_INVALIDARG;
    // Emptied first, so every failure before the fill leaves the caller without a surface.
    surface.reset();
    const TBitmapPtr bitmap = ::LoadScaledBitmap(name, Scale, desiredWidth, desiredHeight);
    TBitmapInfo info;
    if (!bitmap || !GetObjectA(bitmap.get(), info))
        return E_FAIL;
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS | DDSD_HEIGHT | DDSD_WIDTH;
    description.Caps.Caps = extraCaps | DDSCAPS_OFFSCREENPLAIN;
    description.Width = static_cast<std::uint32_t>(info.Width);
    description.Height = static_cast<std::uint32_t>(info.Height);
    auto created = std::make_unique<TSurface>(Scale);
    if (const THResult result = created->Allocate(DirectDraw.Get(), description); Failed(result))
        return result;
    // Handed over before the fill, so a failed CopyBitmap still returns the made surface with its
    // error.
    surface = std::move(created);
    return surface->CopyBitmap(bitmap.get(), 0, 0, 0, 0);
}

TBitmapPtr TDisplay::LoadScaledBitmap(const std::string& name) const {
    // Sizes of 0 keep the bitmap's own.
    return ::LoadScaledBitmap(name, Scale, 0, 0);
}
