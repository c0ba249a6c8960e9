#pragma once

#include "device_context.h"

#include <cstdint>
#include <optional>

// Where one colour channel lies in a pixel value.
struct TChannel {
    std::uint32_t Mask = 0;
    int Shift = 0; // zero bits below the mask
    int Bits = 0;  // width of the mask

    bool operator==(const TChannel&) const = default;
};

// How to read and write the pixels of one format as GDI colours.
struct TPixelLayout {
    int BytesPerPixel = 0;
    TChannel Red;
    TChannel Green;
    TChannel Blue;

    bool operator==(const TPixelLayout&) const = default;
};

// A mask that is one run of set bits; empty for anything else.
std::optional<TChannel> ChannelOf(std::uint32_t mask);

// The layout of 16-, 24- and 32-bit formats. Zero masks stand for the usual
// ones (5-5-5 at 16 bits, 8-8-8 above); a format without a usable layout
// (palettized, odd masks) has none.
std::optional<TPixelLayout> LayoutOf(const TPixelFormat& format);

// A channel widened to 8 bits by repeating its bits, so a full field is 255.
std::uint8_t ExpandChannel(std::uint32_t pixel, const TChannel& channel);
std::uint32_t PackChannel(std::uint8_t value, const TChannel& channel);

TColorRef ColorFromPixel(std::uint32_t pixel, const TPixelLayout& layout);
std::uint32_t PixelFromColor(TColorRef color, const TPixelLayout& layout);

// Little-endian pixel values of 1 to 4 bytes at any alignment.
std::uint32_t ReadPixel(const std::uint8_t* at, int bytesPerPixel);
void WritePixel(std::uint8_t* at, int bytesPerPixel, std::uint32_t value);
