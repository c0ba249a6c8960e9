/*
 * Creates and deletes memory device contexts and keeps their selected state. Selecting a bitmap
 * ties it to one context through SelectedInto and points the context's Target at the bitmap's
 * pixels. Pens, fonts, colours, background mode and pen position are plain fields that each setter
 * swaps, returning the previous value.
 */
#include "gdi/bitmap_object.h"
#include "gdi/color.h"
#include "gdi/drawing.h"

// The argument is ignored; each context made here is a memory context, the only kind DeleteDC and
// bitmap selection accept.
TDeviceContext* CreateCompatibleDC(TDeviceContext*) {
    auto* dc = new TDeviceContext;
    dc->MemoryContext = true;
    return dc;
}

bool DeleteDC(TDeviceContext* dc) {
    if (dc == nullptr || !dc->MemoryContext)
        return false;
    // Deselecting first clears the bitmap's SelectedInto, so it no longer names the context being
    // freed and can be selected elsewhere.
    SelectObject(dc, static_cast<TBitmap*>(nullptr));
    delete dc;
    return true;
}

TBitmap* SelectObject(TDeviceContext* dc, TBitmap* bitmap) {
    if (dc == nullptr || !dc->MemoryContext)
        return nullptr;
    // A bitmap already in this same context may be selected again; one held by another context is
    // refused, leaving both as they were.
    if (bitmap != nullptr && bitmap->SelectedInto != nullptr && bitmap->SelectedInto != dc)
        return nullptr;
    TBitmap* previous = dc->Bitmap;
    if (previous != nullptr)
        previous->SelectedInto = nullptr;
    dc->Bitmap = bitmap;
    // Target follows the selection; with no bitmap it becomes an empty TPixelMemory.
    dc->Target = bitmap != nullptr ? MemoryOf(*bitmap) : TPixelMemory{};
    if (bitmap != nullptr)
        bitmap->SelectedInto = dc;
    return previous;
}

TPen SelectObject(TDeviceContext* dc, const TPen& pen) {
    if (dc == nullptr)
        return {};
    const TPen previous = dc->Pen;
    dc->Pen = pen;
    return previous;
}

TFont SelectObject(TDeviceContext* dc, const TFont& font) {
    if (dc == nullptr)
        return {};
    const TFont previous = dc->Font;
    dc->Font = font;
    return previous;
}

TPen CreatePen(TPenStyle style, int width, TColorRef color) {
    return {style, width, color};
}

TBrush CreateSolidBrush(TColorRef color) {
    return {color};
}

TColorRef SetTextColor(TDeviceContext* dc, TColorRef color) {
    if (dc == nullptr)
        return CLR_INVALID;
    const TColorRef previous = dc->TextColor;
    dc->TextColor = color;
    return previous;
}

TColorRef SetBkColor(TDeviceContext* dc, TColorRef color) {
    if (dc == nullptr)
        return CLR_INVALID;
    const TColorRef previous = dc->BackColor;
    dc->BackColor = color;
    return previous;
}

TBackgroundMode SetBkMode(TDeviceContext* dc, TBackgroundMode mode) {
    // A null context answers mode 0, not a previous mode.
    if (dc == nullptr)
        return TBackgroundMode(0);
    const TBackgroundMode previous = dc->BackgroundMode;
    dc->BackgroundMode = mode;
    return previous;
}

bool MoveToEx(TDeviceContext* dc, int x, int y) {
    if (dc == nullptr)
        return false;
    dc->PenX = x;
    dc->PenY = y;
    return true;
}
