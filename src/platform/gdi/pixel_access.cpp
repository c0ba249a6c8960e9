/*
 * Reads, writes and fills single pixels through a target view, converting between colours and the
 * target's pixel values by its layout. Points outside the target answer CLR_INVALID; fills are
 * clipped to it.
 */
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "gdi/target_view.h"

TColorRef GetPixel(TDeviceContext* dc, int x, int y) {
    const auto view = ViewOf(dc);
    if (!view || !view->Contains(x, y))
        return CLR_INVALID;
    return ColorFromPixel(view->Read(x, y), view->Layout);
}

TColorRef SetPixel(TDeviceContext* dc, int x, int y, TColorRef color) {
    const auto view = ViewOf(dc);
    if (!view || !view->Contains(x, y))
        return CLR_INVALID;
    const std::uint32_t pixel = PixelFromColor(color, view->Layout);
    view->Write(x, y, pixel);
    // Converting back shows the rounding: at 5-5-5, a red of 0x07 packs to 0 and reads back as 0,
    // while 0xFF packs to 31 and reads back as 255.
    return ColorFromPixel(pixel, view->Layout);
}

bool FillRect(TDeviceContext* dc, int left, int top, int right, int bottom, TBrush brush) {
    const auto view = ViewOf(dc);
    if (!view)
        return false;
    const TPixelSpan span = ClipToTarget(*view, left, top, right, bottom);
    // The colour is converted once for the whole rectangle.
    const std::uint32_t pixel = PixelFromColor(brush.Color, view->Layout);
    for (int y = span.Top; y < span.Bottom; ++y)
        for (int x = span.Left; x < span.Right; ++x)
            view->Write(x, y, pixel);
    return true;
}
