#pragma once

#include "device_context.h"

#include <cstdint>

// What GetPixel and SetPixel answer for a pixel they cannot reach.
inline constexpr TColorRef CLR_INVALID = 0xFFFFFFFF;

constexpr TColorRef Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TColorRef(red) | TColorRef(green) << 8 | TColorRef(blue) << 16;
}

constexpr std::uint8_t GetRValue(TColorRef color) {
    return std::uint8_t(color);
}
constexpr std::uint8_t GetGValue(TColorRef color) {
    return std::uint8_t(color >> 8);
}
constexpr std::uint8_t GetBValue(TColorRef color) {
    return std::uint8_t(color >> 16);
}
