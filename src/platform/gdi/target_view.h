#pragma once

#include "device_context.h"
#include "gdi/pixel_layout.h"

#include <cstdint>
#include <optional>

// Coordinates and sizes beyond this are refused by the calls that do pixel
// arithmetic on them, which then stays well inside 64 bits.
inline constexpr std::int64_t CoordinateLimit = std::int64_t(1) << 27;

// The pixels a context draws into, with their layout; only for targets that
// can be drawn on (memory present, 16, 24 or 32 bits).
struct TTargetView {
    TPixelMemory Memory;
    TPixelLayout Layout;

    bool Contains(int x, int y) const {
        return x >= 0 && y >= 0 && x < Memory.Width && y < Memory.Height;
    }
    std::uint8_t* At(int x, int y) const {
        return Memory.Bits + std::ptrdiff_t(y) * Memory.Pitch +
               std::ptrdiff_t(x) * Layout.BytesPerPixel;
    }
    std::uint32_t Read(int x, int y) const { return ReadPixel(At(x, y), Layout.BytesPerPixel); }
    void Write(int x, int y, std::uint32_t value) const {
        WritePixel(At(x, y), Layout.BytesPerPixel, value);
    }
};

std::optional<TTargetView> ViewOf(const TDeviceContext* dc);

// A rectangle, right and bottom excluded, cut to the target.
struct TPixelSpan {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Empty() const { return Left >= Right || Top >= Bottom; }
};

TPixelSpan ClipToTarget(const TTargetView& view, std::int64_t left, std::int64_t top,
                        std::int64_t right, std::int64_t bottom);
