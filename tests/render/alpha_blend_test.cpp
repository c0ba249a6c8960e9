#include "alpha_blend.h"

#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>

namespace {

TDDPixelFormat Format16(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return RgbPixelFormat(16, red, green, blue);
}

// Blends one source word onto one 16-bit pixel.
bool BlendOne(std::uint32_t source, std::uint16_t& dest, const TDDPixelFormat& format) {
    std::uint8_t sourceBytes[4];
    std::memcpy(sourceBytes, &source, 4);
    const TAlphaBlend blend{sourceBytes, 4, reinterpret_cast<std::uint8_t*>(&dest), 2, 1, 1};
    return BlendPremultiplied(blend, format);
}

struct TFieldCase {
    const char* Name;
    TDDPixelFormat Format;
    std::uint16_t Dest;
    std::uint32_t Source;
    std::uint16_t Blended;
};

class TSixteenBitFields : public ::testing::TestWithParam<TFieldCase> {};

// Any three masks make a 16-bit format, not only the two the display offers.
TEST_P(TSixteenBitFields, AreReadFromTheMasks) {
    std::uint16_t dest = GetParam().Dest;
    ASSERT_TRUE(BlendOne(GetParam().Source, dest, GetParam().Format));
    EXPECT_EQ(dest, GetParam().Blended);
}

INSTANTIATE_TEST_SUITE_P(
    Masks, TSixteenBitFields,
    ::testing::Values(
        // Blue on top: red 0x80 >> 3, green 0x40 >> 2, blue 0x20 >> 3.
        TFieldCase{"Bgr565", Format16(0x001F, 0x07E0, 0xF800), 0xFFFF, 0xFF804020, 0x2210},
        // White fields 15 under alpha 128: 15 x 127 / 256 + 64 / 16 = 11.
        TFieldCase{"Rgb444", Format16(0x0F00, 0x00F0, 0x000F), 0x0FFF, 0x80404040, 0x0BBB},
        // A field wider than a channel loses nothing and is not shifted
        // by a negative amount.
        TFieldCase{"Red9Bits", Format16(0xFF80, 0x0070, 0x000F), 0x0000, 0xFFFF4020, 0x7FA2},
        TFieldCase{"ZeroWord", Format16(0x0F00, 0x00F0, 0x000F), 0xF123, 0, 0xF123}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(TAlphaBlend, RefusesWhatIsNotRgbOf16To32Bits) {
    TDDPixelFormat fourCC = Format16(0xF800, 0x07E0, 0x001F);
    fourCC.Flags = DDPF_FOURCC;
    TDDPixelFormat palettized;
    palettized.RGBBitCount = 8;
    for (const TDDPixelFormat& format :
         {fourCC, palettized, Format16(0xF800, 0, 0x001F), Format16(0, 0x07E0, 0x001F)}) {
        std::uint16_t dest = 0x1234;
        EXPECT_FALSE(BlendOne(0xFF000000, dest, format));
        EXPECT_EQ(dest, 0x1234);
    }
}

} // namespace
