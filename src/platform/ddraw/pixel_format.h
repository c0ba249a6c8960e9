#pragma once

#include "device_context.h"
#include "direct_draw_test_control.h"
#include "direct_draw_types.h"

#include <array>
#include <cstdint>

// The pixel formats the service can hold, and how their pixels look in a
// window, which always takes 32-bit X8R8G8B8.

TDDPixelFormat DisplayPixelFormat(TDisplayFormat format);
TDDPixelFormat FourCCPixelFormat(std::uint32_t fourCC);

inline bool IsFourCC(const TDDPixelFormat& format) {
    return (format.Flags & DDPF_FOURCC) != 0;
}
int BytesPerPixel(const TDDPixelFormat& format);
// The bits a colour key compares: the colour channels, never the unused ones.
std::uint32_t ColorBits(const TDDPixelFormat& format);
TPixelFormat DeviceContextFormat(const TDDPixelFormat& format);

// Turns pixels of one format into X8R8G8B8 with the unused byte 0xFF. An
// 8-bit display has no palette of its own here: its index reads as
// 3-3-2 bits of red, green and blue.
class TXrgbConverter {
public:
    explicit TXrgbConverter(const TDDPixelFormat& format);
    std::uint32_t operator()(std::uint32_t pixel) const {
        if (Direct)
            return pixel | 0xFF000000u;
        return LowByte[pixel & 0xFF] | HighByte[(pixel >> 8) & 0xFF];
    }
    // The same for count pixels in a row, dest 4 bytes a pixel; the common
    // formats a vector of pixels at a time.
    void ConvertRow(std::uint8_t* dest, const std::uint8_t* source, int count) const;

private:
    enum class TRowKind { Xrgb8888, Rgb888, Rgb565, Rgb555, Table };

    struct TChannel {
        int Shift = 0;
        int Bits = 0;
        // Repeats the channel's bits until they fill 8, so full scale stays full.
        std::uint32_t Expand(std::uint32_t pixel) const {
            if (Bits == 0)
                return 0;
            const std::uint32_t value = (pixel >> Shift) & ((1u << Bits) - 1);
            std::uint32_t result = 0;
            int filled = 0;
            while (filled < 8) {
                result = (result << Bits) | value;
                filled += Bits;
            }
            return result >> (filled - 8);
        }
    };
    std::uint32_t Convert(std::uint32_t pixel) const;

    TChannel Red, Green, Blue;
    bool Direct = false; // 24 or 32 bits: already X8R8G8B8 but for the unused byte
    int BytesPerPixel = 0;
    TRowKind RowKind = TRowKind::Table;
    // Bit replication only ORs shifted copies of bits together, so a pixel of up
    // to 16 bits converts as the OR of what its two bytes convert to.
    std::array<std::uint32_t, 256> LowByte{};
    std::array<std::uint32_t, 256> HighByte{};
};
