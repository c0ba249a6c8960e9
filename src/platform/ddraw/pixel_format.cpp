/*
 * Maps each display format to the pixel format the service reports, and builds converters from RGB
 * or palettized pixels to X8R8G8B8. A converter finds each channel's shift and width from its
 * mask, picks a row kind for the common layouts, and fills two 256-entry tables so that a pixel of
 * up to 16 bits converts with two lookups and an OR.
 */
#include "pixel_format.h"

#include <bit>
#include <tuple>

namespace {

// The red, green and blue bits an 8-bit index stands for.
constexpr std::uint32_t PaletteRed = 0xE0;
constexpr std::uint32_t PaletteGreen = 0x1C;
constexpr std::uint32_t PaletteBlue = 0x03;

} // namespace

TDDPixelFormat DisplayPixelFormat(TDisplayFormat format) {
    switch (format) {
    case TDisplayFormat::Palettized8: {
        TDDPixelFormat palettized;
        palettized.Flags = DDPF_RGB | DDPF_PALETTEINDEXED8;
        palettized.RGBBitCount = 8;
        return palettized;
    }
    case TDisplayFormat::Rgb565:
        return RgbPixelFormat(16, 0xF800, 0x07E0, 0x001F);
    case TDisplayFormat::Rgb555:
        return RgbPixelFormat(16, 0x7C00, 0x03E0, 0x001F);
    case TDisplayFormat::Rgb888:
        return RgbPixelFormat(24, 0xFF0000, 0x00FF00, 0x0000FF);
    case TDisplayFormat::Xrgb8888:
        // Xrgb8888 leaves the switch to share the return below with any value outside the listed
        // cases.
        break;
    }
    return RgbPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF);
}

TDDPixelFormat FourCCPixelFormat(std::uint32_t fourCC) {
    TDDPixelFormat format;
    format.Flags = DDPF_FOURCC;
    format.FourCC = fourCC;
    // A FourCC format reports 16 bits; BytesPerPixel counts 2 for it whatever the count says.
    format.RGBBitCount = 16;
    return format;
}

int BytesPerPixel(const TDDPixelFormat& format) {
    // RGB formats divide down to whole bytes: 16 bits give 2, 24 give 3, 32 give 4.
    return IsFourCC(format) ? 2 : static_cast<int>(format.RGBBitCount / 8);
}

std::uint32_t ColorBits(const TDDPixelFormat& format) {
    if (format.Flags & DDPF_PALETTEINDEXED8)
        return 0xFF;
    return format.RedMask | format.GreenMask | format.BlueMask;
}

TPixelFormat DeviceContextFormat(const TDDPixelFormat& format) {
    return {format.RGBBitCount, format.RedMask, format.GreenMask, format.BlueMask};
}

TXrgbConverter::TXrgbConverter(const TDDPixelFormat& format) {
    const bool palettized = (format.Flags & DDPF_PALETTEINDEXED8) != 0;
    const auto channel = [](std::uint32_t mask) {
        // Shift is the lowest set bit and Bits the number of set bits, so 0x07E0 gives Shift 5 and
        // Bits 6; a zero mask gives Bits 0, which Expand turns into 0.
        return TChannel{std::countr_zero(mask), std::popcount(mask)};
    };
    Red = channel(palettized ? PaletteRed : format.RedMask);
    Green = channel(palettized ? PaletteGreen : format.GreenMask);
    Blue = channel(palettized ? PaletteBlue : format.BlueMask);
    Direct = Red.Shift == 16 && Red.Bits == 8 && Green.Shift == 8 && Green.Bits == 8 &&
             Blue.Shift == 0 && Blue.Bits == 8;
    // A palettized format takes 1 byte whatever RGBBitCount holds.
    BytesPerPixel = palettized ? 1 : static_cast<int>(format.RGBBitCount / 8);
    const auto masks = std::tuple(format.RedMask, format.GreenMask, format.BlueMask);
    // Formats that match none of these keep the default Table kind.
    if (Direct)
        RowKind = BytesPerPixel == 3 ? TRowKind::Rgb888 : TRowKind::Xrgb8888;
    else if (BytesPerPixel == 2 && masks == std::tuple(0xF800u, 0x07E0u, 0x001Fu))
        RowKind = TRowKind::Rgb565;
    else if (BytesPerPixel == 2 && masks == std::tuple(0x7C00u, 0x03E0u, 0x001Fu))
        RowKind = TRowKind::Rgb555;
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
        // Only the low table carries the 0xFF top byte, so ORing one entry from each sets it once.
        // For Rgb565 0xF800: LowByte[0x00] is 0xFF000000, HighByte[0xF8] gives red 0x1F expanded
        // to 0xFF, so the pixel becomes 0xFFFF0000.
        LowByte[byte] = 0xFF000000u | Convert(byte);
        HighByte[byte] = Convert(byte << 8);
    }
}

std::uint32_t TXrgbConverter::Convert(std::uint32_t pixel) const {
    // Channels land at bits 16, 8 and 0; the top byte stays 0 here and comes from the LowByte
    // table or the caller.
    return (Red.Expand(pixel) << 16) | (Green.Expand(pixel) << 8) | Blue.Expand(pixel);
}
