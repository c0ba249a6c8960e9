#include "alpha_sheet.h"
#include "display.h"
#include "surface_release.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool FitsIn32Bits(std::int64_t value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

// The lock covers exactly the drawn rectangle; every path that locked
// unlocks.
template <typename TBlendRows>
THResult TDisplay::BlendLocked(std::int32_t x, std::int32_t y, std::int64_t width,
                               std::int64_t height, TBlendRows blendRows) {
    if (!FitsIn32Bits(x + width) || !FitsIn32Bits(y + height))
        return DDERR_INVALIDRECT;
    if (!BackBuffer)
        return E_POINTER;
    const TRect lockRect{x, y, static_cast<std::int32_t>(x + width),
                         static_cast<std::int32_t>(y + height)};
    TDDSurfaceDesc2 locked;
    if (const THResult result = BackBuffer->Lock(&lockRect, &locked, DDLOCK_WAIT); Failed(result))
        return result;
    const TAlphaRows rows(locked.PixelFormat);
    if (rows.Supported()) {
        auto* dest = static_cast<std::uint8_t*>(locked.Surface);
        for (int row = 0; row < height; ++row, dest += locked.Pitch)
            blendRows(rows, locked.PixelFormat, row, dest);
    }
    const THResult unlocked = UnlockSurface(*BackBuffer.Get(), &lockRect);
    return rows.Supported() || Failed(unlocked) ? unlocked : AlphaNotDrawn;
}

THResult TDisplay::DrawAlpha(std::int32_t x, std::int32_t y, const TBitmap* bitmap,
                             const TRect* sourceRect) {
    TBitmapInfo info;
    if (!bitmap)
        return AlphaNotDrawn;
    if (!GetObjectA(bitmap, info))
        return E_INVALIDARG;
    const TRect rect = sourceRect ? *sourceRect : TRect{0, 0, info.Width, info.Height};
    const std::int64_t width = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t height = std::int64_t{rect.Bottom} - rect.Top;
    if (width < 1 || height < 1)
        return S_OK;
    // Reading outside the bitmap's rows is never done, whatever the caller asks.
    if (info.BitsPixel != 32 || info.WidthBytes != 4 * info.Width || rect.Left < 0 ||
        rect.Top < 0 || rect.Right > info.Width || rect.Bottom > info.Height)
        return E_INVALIDARG;
    const std::uint8_t* source =
        info.Bits + std::ptrdiff_t{rect.Top} * info.WidthBytes + 4 * rect.Left;
    return BlendLocked(
        x, y, width, height,
        [&](const TAlphaRows& rows, const TDDPixelFormat&, int row, std::uint8_t* dest) {
            rows.Blend(source + std::ptrdiff_t{row} * info.WidthBytes, dest,
                       static_cast<int>(width));
        });
}

THResult TDisplay::DrawAlpha(std::int32_t x, std::int32_t y, const TAlphaSheet& sheet,
                             const TRect* sourceRect) {
    if (!sheet)
        return AlphaNotDrawn;
    const TRect rect = sourceRect ? *sourceRect : TRect{0, 0, sheet.Width(), sheet.Height()};
    const std::int64_t width = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t height = std::int64_t{rect.Bottom} - rect.Top;
    if (width < 1 || height < 1)
        return S_OK;
    if (rect.Left < 0 || rect.Top < 0 || rect.Right > sheet.Width() || rect.Bottom > sheet.Height())
        return E_INVALIDARG;
    const std::uint8_t* opaque = nullptr;
    return BlendLocked(
        x, y, width, height,
        [&](const TAlphaRows& rows, const TDDPixelFormat& format, int row, std::uint8_t* dest) {
            if (row == 0)
                opaque = sheet.OpaqueRows(format);
            const int sheetRow = rect.Top + row;
            const std::ptrdiff_t opaquePitch = std::ptrdiff_t(sheet.Width()) * rows.BytesPerPixel();
            rows.BlendRuns(sheet.RunsBegin(sheetRow), sheet.RunsEnd(sheetRow), sheet.Row(sheetRow),
                           opaque ? opaque + sheetRow * opaquePitch : nullptr, rect.Left,
                           rect.Right, dest);
        });
}
