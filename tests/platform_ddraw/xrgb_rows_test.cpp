/*
 * Checks TXrgbConverter::ConvertRow against the converter's single-pixel call, in each display
 * format. The source pixels start one byte into their buffer, so rows are read from an unaligned
 * address. Each length converts into a row that holds one more word than the length, and that
 * extra word must keep its sentinel value. The first failing pixel stops the test and reports its
 * index.
 */
#include "pixel_format.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

// Whole rows convert exactly as single pixels do, in every format, from any
// start and for any length (the vector loops and the tails after them).

namespace {

struct TRowCase {
    TDisplayFormat Format;
};

class TXrgbRows : public ::testing::TestWithParam<TRowCase> {};

// Copies the pixel bytes into the low end of a zeroed word, so the bytes above the pixel width
// stay zero.
std::uint32_t LoadPixel(const std::uint8_t* pixel, int bytes) {
    std::uint32_t value = 0;
    std::memcpy(&value, pixel, static_cast<std::size_t>(bytes));
    return value;
}

} // namespace

TEST_P(TXrgbRows, ConvertAsSinglePixelsDo) {
    const TDDPixelFormat format = DisplayPixelFormat(GetParam().Format);
    const int bytes = static_cast<int>(format.RGBBitCount / 8);
    const TXrgbConverter toXrgb(format);
    // Every 16-bit value once, the rest random, behind an odd start.
    constexpr int Count = 65536 + 13;
    // The buffer holds Count + 1 pixels of bytes, which covers the one-byte offset: 1 + Count *
    // bytes is never more than that.
    std::vector<std::uint8_t> source(std::size_t(Count + 1) * std::size_t(bytes));
    std::mt19937 random(7);
    for (int i = 0; i < Count; ++i) {
        // For 2-byte formats the first 65536 pixels take every 16-bit value once. For 1-byte
        // formats only the low byte is copied, so each byte value appears 256 times. Wider formats
        // use the generator, seeded with 7, so every run sees the same values.
        const std::uint32_t value = i < 65536 && bytes <= 2 ? std::uint32_t(i) : random();
        std::memcpy(&source[std::size_t(1 + i * bytes)], &value, std::size_t(bytes));
    }
    // The short lengths sit just below, on and just above multiples of 8. Count is 65536 plus 13.
    for (const int length : {Count, 1, 2, 3, 7, 8, 9, 17}) {
        // Every word is preset to 0x12345678, so any word that ConvertRow leaves unwritten, or
        // writes past the end, shows up.
        std::vector<std::uint32_t> row(std::size_t(length) + 1, 0x12345678);
        toXrgb.ConvertRow(reinterpret_cast<std::uint8_t*>(row.data()), &source[1], length);
        for (int i = 0; i < length; ++i)
            ASSERT_EQ(row[std::size_t(i)],
                      toXrgb(LoadPixel(&source[std::size_t(1 + i * bytes)], bytes)))
                << "pixel " << i << " of " << length;
        EXPECT_EQ(row[std::size_t(length)], 0x12345678u) << "nothing written past the row";
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TXrgbRows,
                         ::testing::Values(TRowCase{TDisplayFormat::Palettized8},
                                           TRowCase{TDisplayFormat::Rgb565},
                                           TRowCase{TDisplayFormat::Rgb555},
                                           TRowCase{TDisplayFormat::Rgb888},
                                           TRowCase{TDisplayFormat::Xrgb8888}),
                         [](const auto& info) { return DisplayFormatName(info.param.Format); });
