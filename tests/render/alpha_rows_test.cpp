#include "alpha_rows.h"
#include "alpha_sheet.h"
#include "sprite_sheets.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

// The fast blend (vectors, runs, opaque pixels converted ahead) against the
// scalar rules of BlendPremultiplied, which stay the reference: every result
// must be the same bit for bit.

namespace {

struct TFormatCase {
    const char* Name;
    TDDPixelFormat Format;
};

const TFormatCase Formats[] = {
    {"Xrgb8888", RgbPixelFormat(32, 0xFF0000, 0x00FF00, 0x0000FF)},
    {"Rgb888", RgbPixelFormat(24, 0xFF0000, 0x00FF00, 0x0000FF)},
    {"Rgb565", RgbPixelFormat(16, 0xF800, 0x07E0, 0x001F)},
    {"Rgb555", RgbPixelFormat(16, 0x7C00, 0x03E0, 0x001F)},
    // Masks read at run time: fields in another order and of other widths.
    {"Bgr655", RgbPixelFormat(16, 0x001F, 0x03E0, 0xFC00)},
    {"Rgb444", RgbPixelFormat(16, 0x0F00, 0x00F0, 0x000F)},
};

int BytesOf(const TDDPixelFormat& format) {
    return int(format.RGBBitCount / 8);
}

std::vector<std::uint8_t> RandomBytes(std::mt19937& random, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& byte : bytes)
        byte = std::uint8_t(random());
    return bytes;
}

// A premultiplied word: no channel above the alpha.
std::uint32_t Premultiplied(std::mt19937& random, std::uint32_t alpha) {
    std::uniform_int_distribution<std::uint32_t> channel(0, alpha);
    return alpha << 24 | channel(random) << 16 | channel(random) << 8 | channel(random);
}

// Rows of runs of clear, opaque and partly transparent words, of random
// lengths, as pieces have them.
TBitmapPtr RandomSheet(std::mt19937& random, int width, int height) {
    TBitmapPtr bitmap(CreateBitmap(width, height, 32));
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap.get(), info));
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<std::uint32_t> partial(0, 254);
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            const int k = kind(random);
            for (int n = length(random); n > 0 && x < width; --n, ++x) {
                const std::uint32_t word = k == 0   ? 0
                                           : k == 1 ? Premultiplied(random, 255)
                                                    : Premultiplied(random, partial(random));
                std::memcpy(info.Bits + y * info.WidthBytes + 4 * x, &word, 4);
            }
        }
    }
    return bitmap;
}

// The reference: the scalar rules over the same rectangle.
std::vector<std::uint8_t> ReferenceBlend(const TBitmap* sheet, const TRect& rect,
                                         std::vector<std::uint8_t> dest, std::ptrdiff_t pitch,
                                         const TDDPixelFormat& format) {
    TBitmapInfo info;
    GetObjectA(sheet, info);
    EXPECT_TRUE(
        BlendPremultiplied({info.Bits + rect.Top * info.WidthBytes + 4 * rect.Left, info.WidthBytes,
                            dest.data(), pitch, rect.Width(), rect.Height()},
                           format));
    return dest;
}

// Draws rect of sheet onto dest (rows of pitch bytes) by its runs.
void BlendByRuns(const TAlphaSheet& sheet, const TRect& rect, std::vector<std::uint8_t>& dest,
                 std::ptrdiff_t pitch, const TDDPixelFormat& format) {
    TAlphaRows(format).BlendRuns(sheet.RunRows(rect.Top, rect.Bottom, format), rect.Left,
                                 rect.Right, dest.data(), pitch);
}

class TFastBlend : public ::testing::TestWithParam<TFormatCase> {};

} // namespace

// Destination pixels in which each channel's field takes every value its
// width allows: value k in every field, k = 0..255.
std::vector<std::uint8_t> EveryFieldValue(const TDDPixelFormat& format) {
    const int bytes = BytesOf(format);
    std::vector<std::uint8_t> dest(256 * std::size_t(bytes));
    for (std::uint32_t k = 0; k < 256; ++k) {
        std::uint32_t value = k * 0x010101;
        if (bytes == 2) {
            value = 0;
            for (const std::uint32_t mask : {format.RedMask, format.GreenMask, format.BlueMask})
                value |= (k << std::countr_zero(mask)) & mask;
        }
        std::memcpy(&dest[k * std::size_t(bytes)], &value, std::size_t(bytes));
    }
    return dest;
}

// Every alpha, every channel value up to it, on every value of the
// destination's fields.
TEST_P(TFastBlend, MatchesTheScalarRulesForEveryAlphaChannelAndDestination) {
    const TDDPixelFormat& format = GetParam().Format;
    const TAlphaRows rows(format);
    ASSERT_TRUE(rows.Supported());
    const std::vector<std::uint8_t> destinations = EveryFieldValue(format);
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        for (std::uint32_t channel = 0; channel <= alpha; ++channel) {
            const std::uint32_t word =
                alpha << 24 | channel << 16 | (alpha - channel) << 8 | channel;
            const std::vector<std::uint32_t> source(256, word);
            const auto* sourceBytes = reinterpret_cast<const std::uint8_t*>(source.data());
            std::vector<std::uint8_t> expected = destinations;
            ASSERT_TRUE(BlendPremultiplied({sourceBytes, 0, expected.data(), 0, 256, 1}, format));
            std::vector<std::uint8_t> dest = destinations;
            rows.Blend(sourceBytes, dest.data(), 256);
            ASSERT_EQ(dest, expected) << std::hex << word;
        }
}

// Any source words, premultiplied or not, with odd lengths and starts.
TEST_P(TFastBlend, MatchesTheScalarRulesForAnyWords) {
    const TDDPixelFormat& format = GetParam().Format;
    const TAlphaRows rows(format);
    const int bytes = BytesOf(format);
    std::mt19937 random(2);
    for (int trial = 0; trial < 2000; ++trial) {
        const int count = int(random() % 40);
        std::vector<std::uint8_t> source = RandomBytes(random, std::size_t(count) * 4 + 3);
        for (int i = 0; i < count; ++i)
            if (random() % 4 == 0)
                std::memset(&source[1 + std::size_t(i) * 4], 0, 4);
        std::vector<std::uint8_t> dest = RandomBytes(random, std::size_t(count) * bytes + 5);
        std::vector<std::uint8_t> expected = dest;
        BlendPremultiplied({&source[1], 0, &expected[3], 0, count, 1}, format);
        rows.Blend(&source[1], &dest[3], count);
        ASSERT_EQ(dest, expected) << "trial " << trial;
    }
}

// Random sheets and rectangles with odd widths, pitches and offsets, drawn by
// runs with the opaque pixels converted ahead or blended.
TEST_P(TFastBlend, DrawsRandomSheetsByRunsAsTheScalarRulesDo) {
    const TDDPixelFormat& format = GetParam().Format;
    const int bytes = BytesOf(format);
    std::mt19937 random(3);
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 1 + int(random() % 70);
        const int height = 1 + int(random() % 9);
        TAlphaSheet sheet(RandomSheet(random, width, height));
        ASSERT_TRUE(sheet);
        const bool prepared = trial % 2 == 0;
        if (prepared)
            sheet.PrepareFor(format);
        const int left = int(random() % std::uint32_t(width));
        const int top = int(random() % std::uint32_t(height));
        const TRect rect{left, top, left + 1 + int(random() % std::uint32_t(width - left)),
                         top + 1 + int(random() % std::uint32_t(height - top))};
        const std::ptrdiff_t pitch = std::ptrdiff_t(rect.Width()) * bytes + random() % 7;
        std::vector<std::uint8_t> dest = RandomBytes(random, std::size_t(pitch * rect.Height()));
        const std::vector<std::uint8_t> expected =
            ReferenceBlend(sheet.Bitmap(), rect, dest, pitch, format);
        BlendByRuns(sheet, rect, dest, pitch, format);
        ASSERT_EQ(dest, expected) << "trial " << trial << (prepared ? ", prepared" : "");
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, TFastBlend, ::testing::ValuesIn(Formats),
                         [](const auto& info) { return std::string(info.param.Name); });

// The game's own piece sheets, whole, onto random backgrounds.
TEST(FastBlendOfThePieceSheets, MatchesTheScalarRulesInEveryFormat) {
    std::mt19937 random(4);
    for (int pose = 0; pose < PoseCount; ++pose) {
        const std::string name = PoseSheetPrefix + std::to_string(pose);
        TAlphaSheet sheet(TBitmapPtr(LoadImageA(GetModuleHandleA(nullptr), name.c_str(),
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
        ASSERT_TRUE(sheet) << name;
        for (const TFormatCase& format : Formats) {
            sheet.PrepareFor(format.Format);
            const TRect all{0, 0, sheet.Width(), sheet.Height()};
            const std::ptrdiff_t pitch = std::ptrdiff_t(sheet.Width()) * BytesOf(format.Format);
            std::vector<std::uint8_t> dest =
                RandomBytes(random, std::size_t(pitch * sheet.Height()));
            const std::vector<std::uint8_t> expected =
                ReferenceBlend(sheet.Bitmap(), all, dest, pitch, format.Format);
            BlendByRuns(sheet, all, dest, pitch, format.Format);
            EXPECT_EQ(dest, expected) << name << ", " << format.Name;
        }
    }
}
