#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

// Pixels are read and written as little-endian words, as the surface service
// and the bitmaps keep them, at any byte address.
static_assert(std::endian::native == std::endian::little);

inline std::uint32_t Load32(const std::uint8_t* bytes) {
    std::uint32_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline std::uint32_t Load16(const std::uint8_t* bytes) {
    std::uint16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

inline void Store32(std::uint8_t* bytes, std::uint32_t value) {
    std::memcpy(bytes, &value, sizeof value);
}

inline void Store16(std::uint8_t* bytes, std::uint32_t value) {
    const auto cut = static_cast<std::uint16_t>(value);
    std::memcpy(bytes, &cut, sizeof cut);
}
