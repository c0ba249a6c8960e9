#pragma once

#include <cstdint>

// Rectangles, points and sizes in pixels, as the platform's window and surface
// calls take them: right and bottom edges are exclusive.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    constexpr std::int32_t Width() const { return Right - Left; }
    constexpr std::int32_t Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

struct TPixelPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const TPixelPoint&) const = default;
};

struct TPixelSize {
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool operator==(const TPixelSize&) const = default;
};
