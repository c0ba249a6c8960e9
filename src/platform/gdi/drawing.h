#pragma once

#include "device_context.h"

#include <cstdint>
#include <string_view>

// Drawing into device contexts: memory contexts that draw into a selected
// bitmap, and contexts over surface memory in the surface's own pixel format
// (16 bits with any masks, 24 and 32 bits). Coordinates are pixels of the
// target, top-left origin; everything is clipped to the target. A context
// over 8-bit (palettized) memory draws nothing and reads CLR_INVALID.

// A context that draws into the bitmap selected into it; the other context
// is not needed, any value is accepted.
TDeviceContext* CreateCompatibleDC(TDeviceContext* compatibleWith);
// Only for contexts from CreateCompatibleDC; a selected bitmap is released.
bool DeleteDC(TDeviceContext* dc);

// Selects a bitmap into a memory context, or none with nullptr; returns the
// bitmap it replaces. Leaves the context as it was, returning nullptr, when
// it is not a memory context or the bitmap is selected into another one.
TBitmap* SelectObject(TDeviceContext* dc, TBitmap* bitmap);
TPen SelectObject(TDeviceContext* dc, const TPen& pen);
TFont SelectObject(TDeviceContext* dc, const TFont& font);

TPen CreatePen(TPenStyle style, int width, TColorRef color);

struct TBrush {
    TColorRef Color = 0;
};

TBrush CreateSolidBrush(TColorRef color);

inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNTEXT = 18;

// The desktop's colours while a Qt application runs, the classic light ones
// before; 0 for other indexes.
TColorRef GetSysColor(int index);
TBrush GetSysColorBrush(int index);

// Each returns the previous value.
TColorRef SetTextColor(TDeviceContext* dc, TColorRef color);
TColorRef SetBkColor(TDeviceContext* dc, TColorRef color);
TBackgroundMode SetBkMode(TDeviceContext* dc, TBackgroundMode mode);

// The colour of a pixel, or CLR_INVALID outside the target.
TColorRef GetPixel(TDeviceContext* dc, int x, int y);
// Returns the colour the pixel got, which the target's format may round, or
// CLR_INVALID outside the target.
TColorRef SetPixel(TDeviceContext* dc, int x, int y, TColorRef color);

// Right and bottom edges excluded.
bool FillRect(TDeviceContext* dc, int left, int top, int right, int bottom, TBrush brush);

// Lines with the selected pen from the current position, which LineTo moves
// to its end; the end point itself is not drawn.
bool MoveToEx(TDeviceContext* dc, int x, int y);
bool LineTo(TDeviceContext* dc, int x, int y);

inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;

// Copies a rectangle of the source onto a rectangle of the destination,
// stretching or shrinking it to fit (nearest pixel; negative sizes mirror).
// Only SRCCOPY. Destination pixels whose source lies outside the source's
// pixels are left as they are. Same pixel formats copy the pixel values
// whole (the fourth byte of 32-bit pixels included); others convert colours.
bool StretchBlt(TDeviceContext* dest, int x, int y, int width, int height, TDeviceContext* source,
                int sourceX, int sourceY, int sourceWidth, int sourceHeight, std::uint32_t rop);

// UTF-8 text in the selected font and text colour, the top-left corner of
// its cell at (x, y). An OPAQUE background mode fills the cell with the
// background colour first. Needs a running Qt GUI application; fails without.
bool TextOutA(TDeviceContext* dc, int x, int y, std::string_view text);
