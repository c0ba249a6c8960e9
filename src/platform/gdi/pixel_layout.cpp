/*
 * Describes where red, green and blue lie in 16-, 24- and 32-bit pixel values, and converts
 * between those values and colours. LayoutOf checks the masks through ChannelOf and
 * LayoutFromMasks. ExpandChannel and PackChannel scale each field to and from 8 bits. ReadPixel
 * and WritePixel move little-endian values of 1 to 4 bytes.
 */
#include "gdi/pixel_layout.h"

#include "gdi/color.h"

#include <bit>

std::optional<TChannel> ChannelOf(std::uint32_t mask) {
    if (mask == 0)
        return std::nullopt;
    const int shift = std::countr_zero(mask);
    const std::uint32_t field = mask >> shift;
    // A field of consecutive ones carries through when 1 is added: 0b0111 + 1 = 0b1000 shares no
    // bits with it. 0b0101 + 1 = 0b0110 shares 0b0100, so that mask is rejected.
    if ((field & (field + 1)) != 0)
        return std::nullopt;
    return TChannel{mask, shift, std::popcount(field)};
}

namespace {

bool Overlap(const TChannel& a, const TChannel& b) {
    return (a.Mask & b.Mask) != 0;
}

std::optional<TPixelLayout> LayoutFromMasks(int bytesPerPixel, std::uint32_t red,
                                            std::uint32_t green, std::uint32_t blue) {
    const auto r = ChannelOf(red);
    const auto g = ChannelOf(green);
    const auto b = ChannelOf(blue);
    if (!r || !g || !b || Overlap(*r, *g) || Overlap(*r, *b) || Overlap(*g, *b))
        return std::nullopt;
    // Each mask must fit in the pixel's bytes; the limit is 64-bit so that 4 bytes give 2^32
    // without overflow.
    const std::uint64_t limit = std::uint64_t(1) << (8 * bytesPerPixel);
    if ((std::uint64_t(red) | green | blue) >= limit)
        return std::nullopt;
    return TPixelLayout{bytesPerPixel, *r, *g, *b};
}

} // namespace

std::optional<TPixelLayout> LayoutOf(const TPixelFormat& format) {
    // Only all three zero selects the usual masks; a single zero mask fails in ChannelOf.
    const bool defaultMasks = format.RedMask == 0 && format.GreenMask == 0 && format.BlueMask == 0;
    switch (format.BitCount) {
    case 16:
        if (defaultMasks)
            return LayoutFromMasks(2, 0x7C00, 0x03E0, 0x001F);
        return LayoutFromMasks(2, format.RedMask, format.GreenMask, format.BlueMask);
    case 24:
    case 32: {
        const int bytes = int(format.BitCount / 8);
        if (defaultMasks)
            return LayoutFromMasks(bytes, 0xFF0000, 0x00FF00, 0x0000FF);
        return LayoutFromMasks(bytes, format.RedMask, format.GreenMask, format.BlueMask);
    }
    default:
        return std::nullopt;
    }
}

std::uint8_t ExpandChannel(std::uint32_t pixel, const TChannel& channel) {
    const std::uint32_t field = (pixel & channel.Mask) >> channel.Shift;
    // Fields of 8 bits or more keep their top 8 bits: a 10-bit field of 0x3FF gives 0xFF.
    if (channel.Bits >= 8)
        return std::uint8_t(field >> (channel.Bits - 8));
    std::uint32_t wide = 0;
    int filled = 0;
    // Narrower fields are repeated until they fill at least 8 bits, then the top 8 are kept: the
    // 5-bit 0b10110 becomes 0b1011010110, and shifting right by 2 gives 0b10110101 = 181.
    while (filled < 8) {
        wide = wide << channel.Bits | field;
        filled += channel.Bits;
    }
    return std::uint8_t(wide >> (filled - 8));
}

std::uint32_t PackChannel(std::uint8_t value, const TChannel& channel) {
    // Packing keeps the value's top bits: 181 into 5 bits is 181 >> 3 = 22. Wider fields are
    // shifted up with zeros below.
    const std::uint32_t field = channel.Bits >= 8 ? std::uint32_t(value) << (channel.Bits - 8)
                                                  : std::uint32_t(value) >> (8 - channel.Bits);
    return field << channel.Shift & channel.Mask;
}

TColorRef ColorFromPixel(std::uint32_t pixel, const TPixelLayout& layout) {
    return Rgb(ExpandChannel(pixel, layout.Red), ExpandChannel(pixel, layout.Green),
               ExpandChannel(pixel, layout.Blue));
}

std::uint32_t PixelFromColor(TColorRef color, const TPixelLayout& layout) {
    return PackChannel(GetRValue(color), layout.Red) | PackChannel(GetGValue(color), layout.Green) |
           PackChannel(GetBValue(color), layout.Blue);
}

std::uint32_t ReadPixel(const std::uint8_t* at, int bytesPerPixel) {
    std::uint32_t value = 0;
    // Starting from the highest address puts the first byte lowest in the value.
    for (int i = bytesPerPixel - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return value;
}

void WritePixel(std::uint8_t* at, int bytesPerPixel, std::uint32_t value) {
    for (int i = 0; i < bytesPerPixel; ++i, value >>= 8)
        at[i] = std::uint8_t(value);
}
