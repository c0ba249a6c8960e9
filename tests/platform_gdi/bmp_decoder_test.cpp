/*
 * Tests DecodeBmp on files made by EncodeBmp. The decoder returns rows top first, as 24-bit
 * blue-green-red or as 32-bit words, with a Pitch; it expands palettes, 16-bit pixels and bit
 * fields, and returns an empty optional for malformed or inconsistent files. The helpers build
 * little-endian rows and read decoded pixels back. RefusesMalformedFiles corrupts one field of a
 * valid file at a fixed offset per case.
 */
#include "bmp_samples.h"
#include "gdi/bmp_decoder.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

std::vector<std::uint8_t> Row(std::initializer_list<std::uint8_t> bytes) {
    return bytes;
}

// Each word becomes four little-endian bytes, so 0xFFFF0000 gives 00 00 FF FF.
std::vector<std::uint8_t> Words(std::initializer_list<std::uint32_t> words) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t word : words)
        for (int i = 0; i < 4; ++i)
            bytes.push_back(std::uint8_t(word >> (8 * i)));
    return bytes;
}

std::vector<std::uint8_t> Halves(std::initializer_list<std::uint16_t> halves) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint16_t half : halves) {
        bytes.push_back(std::uint8_t(half));
        bytes.push_back(std::uint8_t(half >> 8));
    }
    return bytes;
}

// Blue, green, red of 24-bit decoded pixel (x, y).
std::vector<int> Bgr(const TBitmapPixels& pixels, int x, int y) {
    // Decoded 24-bit pixels are three bytes each, and rows are Pitch bytes apart.
    const std::uint8_t* at = &pixels.Bytes[std::size_t(y * pixels.Pitch + 3 * x)];
    return {at[0], at[1], at[2]};
}

std::uint32_t Word(const TBitmapPixels& pixels, int x, int y) {
    const std::uint8_t* at = &pixels.Bytes[std::size_t(y * pixels.Pitch + 4 * x)];
    return std::uint32_t(at[0]) | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

// Encodes and decodes in one step, so each test states only the file's content.
std::optional<TBitmapPixels> Decode(const TBmpContent& content) {
    return DecodeBmp(EncodeBmp(content));
}

} // namespace

// Both file orders must give the same top row, with red at the left. The pitch is 12 because 9
// bytes round up to 12.
TEST(BmpDecoder, Reads24BitRowsTopFirstWhateverTheFileOrder) {
    for (const bool topDown : {false, true}) {
        TBmpContent content = SmallBgr24();
        content.TopDown = topDown;
        const auto pixels = Decode(content);
        ASSERT_TRUE(pixels) << topDown;
        EXPECT_EQ(pixels->Width, 3);
        EXPECT_EQ(pixels->Height, 2);
        EXPECT_EQ(pixels->BitCount, 24);
        EXPECT_EQ(pixels->Pitch, 12);
        EXPECT_EQ(Bgr(*pixels, 0, 0), (std::vector<int>{0, 0, 255})) << topDown;
        EXPECT_EQ(Bgr(*pixels, 2, 0), (std::vector<int>{255, 0, 0})) << topDown;
        EXPECT_EQ(Bgr(*pixels, 2, 1), (std::vector<int>{128, 128, 128})) << topDown;
    }
}

TEST(BmpDecoder, Keeps32BitWordsAsTheFileHasThem) {
    TBmpContent content;
    content.Width = 2;
    content.Height = 2;
    content.BitCount = 32;
    // Premultiplied pixels, the zero word, and a word with alpha 0 but a
    // colour: the fourth byte is never reinterpreted.
    content.Rows = {Words({0xFFFF0000, 0x80808080}), Words({0x00000000, 0x00000001})};
    const auto pixels = Decode(content);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->BitCount, 32);
    // Two pixels of 4 bytes give 8 bytes, which needs no padding.
    EXPECT_EQ(pixels->Pitch, 8);
    EXPECT_EQ(Word(*pixels, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Word(*pixels, 1, 0), 0x80808080u);
    EXPECT_EQ(Word(*pixels, 0, 1), 0u);
    EXPECT_EQ(Word(*pixels, 1, 1), 1u);
}

TEST(BmpDecoder, ExpandsPalettesToColours) {
    // Three 4-byte entries: red, green, blue.
    const std::vector<std::uint8_t> palette{0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
    struct TCase {
        int BitCount;
        std::vector<std::uint8_t> Row; // indexes 0, 1, 2, 3 (3 lies past the palette)
    };
    // At 4 bits the high nibble is the first pixel, so 0x01 0x23 gives indexes 0, 1, 2, 3. Index 3
    // is past ColorsUsed and decodes as black, and palette images always come out at 24 bits.
    for (const TCase& c : {TCase{8, {0, 1, 2, 3}}, TCase{4, {0x01, 0x23}}}) {
        TBmpContent content;
        content.Width = 4;
        content.Height = 1;
        content.BitCount = c.BitCount;
        content.Palette = palette;
        content.ColorsUsed = 3;
        content.Rows = {c.Row};
        const auto pixels = Decode(content);
        ASSERT_TRUE(pixels) << c.BitCount;
        EXPECT_EQ(pixels->BitCount, 24);
        EXPECT_EQ(Bgr(*pixels, 0, 0), (std::vector<int>{0, 0, 255})) << c.BitCount;
        EXPECT_EQ(Bgr(*pixels, 1, 0), (std::vector<int>{0, 255, 0})) << c.BitCount;
        EXPECT_EQ(Bgr(*pixels, 2, 0), (std::vector<int>{255, 0, 0})) << c.BitCount;
        EXPECT_EQ(Bgr(*pixels, 3, 0), (std::vector<int>{0, 0, 0})) << c.BitCount;
    }
}

TEST(BmpDecoder, ReadsOneBitPixelsAcrossByteBoundaries) {
    TBmpContent content;
    content.Width = 10;
    content.Height = 1;
    content.BitCount = 1;
    content.Palette = {0, 0, 0, 0, 255, 255, 255, 0};
    // The most significant bit is the leftmost pixel. The first byte sets pixels 0 and 2; in the
    // second byte, bit 6 is pixel 8 + 1 = 9.
    content.Rows = {Row({0b10100000, 0b01000000})};
    const auto pixels = Decode(content);
    ASSERT_TRUE(pixels);
    const std::vector<int> white{255, 255, 255}, black{0, 0, 0};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(Bgr(*pixels, x, 0), (x == 0 || x == 2 || x == 9) ? white : black) << x;
}

TEST(BmpDecoder, ReadsSixteenBitPixelsWithFullFieldsAsFullChannels) {
    TBmpContent plain;
    plain.Width = 2;
    plain.Height = 1;
    plain.BitCount = 16;
    // Without bit fields a 16-bit pixel is 5-5-5: 0x7C00 is full red and 0x001F is full blue.
    plain.Rows = {Halves({0x7C00, 0x001F})};
    TBmpContent fields = plain;
    fields.Compression = 3;
    // With bit fields, both a full 5-bit red and a full 6-bit green must reach 255.
    fields.Masks = {0xF800, 0x07E0, 0x001F};
    fields.Rows = {Halves({0xF800, 0x07E0})};
    const auto p = Decode(plain);
    const auto f = Decode(fields);
    ASSERT_TRUE(p);
    ASSERT_TRUE(f);
    EXPECT_EQ(Bgr(*p, 0, 0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Bgr(*p, 1, 0), (std::vector<int>{255, 0, 0}));
    EXPECT_EQ(Bgr(*f, 0, 0), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(Bgr(*f, 1, 0), (std::vector<int>{0, 255, 0}));
}

TEST(BmpDecoder, RearrangesBitFieldsIntoTheUsualWordWithTheirAlpha) {
    TBmpContent content;
    content.Width = 1;
    content.Height = 1;
    content.BitCount = 32;
    content.Compression = 3;
    content.InfoSize = 124;
    content.Masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}; // bytes R, G, B, A
    content.Rows = {Row({10, 20, 30, 40})};
    const auto pixels = Decode(content);
    ASSERT_TRUE(pixels);
    // The mask order makes R = 10, G = 20, B = 30 and A = 40. Laid out as alpha, red, green, blue
    // they give 0x28, 0x0A, 0x14, 0x1E.
    EXPECT_EQ(Word(*pixels, 0, 0), 0x280A141Eu);
}

// Without an alpha mask the fourth byte means nothing to the file; it is
// kept where the masks already put the word in the usual order, so such a
// file reads like the same pixels without bit fields.
TEST(BmpDecoder, KeepsTheFourthByteOnlyOfBitFieldsInTheUsualOrder) {
    struct TCase {
        std::vector<std::uint32_t> Masks;
        std::uint32_t Word;
    };
    // The first masks already match the usual layout, so 0x80 survives. The second swaps red and
    // blue, so the bytes are rearranged to 0x30, 0x20, 0x10 and the fourth byte becomes 0.
    for (const TCase& c : {TCase{{0xFF0000, 0x00FF00, 0x0000FF}, 0x80102030},
                           TCase{{0x0000FF, 0x00FF00, 0xFF0000}, 0x00302010}}) {
        TBmpContent content;
        content.Width = 1;
        content.Height = 1;
        content.BitCount = 32;
        content.Compression = 3;
        content.Masks = c.Masks;
        content.Rows = {Words({0x80102030})};
        const auto pixels = Decode(content);
        ASSERT_TRUE(pixels);
        EXPECT_EQ(Word(*pixels, 0, 0), c.Word) << c.Masks[0];
    }
}

// Each case spoils a valid file in one way; all must fail cleanly.
TEST(BmpDecoder, RefusesMalformedFiles) {
    using TSpoil = std::function<void(std::vector<std::uint8_t>&)>;
    const auto set32 = [](std::size_t offset, std::uint32_t value) {
        return TSpoil([=](auto& f) { PutU32(f, offset, value); });
    };
    const auto set16 = [](std::size_t offset, std::uint16_t value) {
        return TSpoil([=](auto& f) { PutU16(f, offset, value); });
    };
    const auto cut = [](std::size_t size) { return TSpoil([=](auto& f) { f.resize(size); }); };
    // File offsets used: 0 is the signature, 10 the pixel offset, 14 the header size, 18 the
    // width, 22 the height, 26 the planes, 28 the bit count and 30 the compression. Cutting at 40
    // stops inside the 40-byte header that begins at 14.
    const std::vector<std::pair<std::string, TSpoil>> cases = {
        {"empty", cut(0)},
        {"file header only", cut(14)},
        {"info header cut", cut(40)},
        {"last pixel byte missing", [](auto& f) { f.pop_back(); }},
        {"not BM", set16(0, 0x4142)},
        {"core header", set32(14, 12)},
        {"unknown header size", set32(14, 64)},
        {"header larger than file", set32(14, 124)},
        {"zero width", set32(18, 0)},
        {"negative width", set32(18, std::uint32_t(-3))},
        {"zero height", set32(22, 0)},
        {"most negative height", set32(22, 0x80000000)},
        {"two planes", set16(26, 2)},
        {"seven bits", set16(28, 7)},
        {"run-length compression", set32(30, 1)},
        {"JPEG compression", set32(30, 4)},
        {"bit fields at 24 bits", set32(30, 3)},
        {"pixels past the end", set32(10, 0xFFFFFFF0)},
        {"pixels inside the header", set32(10, 20)},
        {"huge lying size",
         [](auto& f) {
             // Claims a size far beyond what the file holds.
             PutU32(f, 18, 100000);
             PutU32(f, 22, 100000);
         }},
        {"large size without pixels",
         [](auto& f) {
             PutU32(f, 18, 4096);
             PutU32(f, 22, 4096);
         }},
        {"width past the limit", set32(18, MaxBitmapSide + 1)},
    };
    // The unspoiled file must decode, so each refusal below comes from its own spoil alone.
    const std::vector<std::uint8_t> valid = EncodeBmp(SmallBgr24());
    ASSERT_TRUE(DecodeBmp(valid));
    for (const auto& [name, spoil] : cases) {
        std::vector<std::uint8_t> file = valid;
        spoil(file);
        EXPECT_FALSE(DecodeBmp(file)) << name;
    }
}

TEST(BmpDecoder, RefusesInconsistentPalettesAndMasks) {
    TBmpContent palette;
    palette.Width = 1;
    palette.Height = 1;
    palette.BitCount = 8;
    // Eight bytes hold two palette entries.
    palette.Palette = std::vector<std::uint8_t>(8);
    palette.Rows = {Row({0})};
    TBmpContent masks;
    masks.Width = 1;
    masks.Height = 1;
    masks.BitCount = 16;
    masks.Compression = 3;
    masks.Rows = {Row({0, 0})};
    const auto withColors = [&](std::uint32_t used) {
        TBmpContent s = palette;
        s.ColorsUsed = used;
        return s;
    };
    const auto withMasks = [&](std::vector<std::uint32_t> m) {
        TBmpContent s = masks;
        s.Masks = m;
        return s;
    };
    // 257 entries cannot fit 8-bit indexes. 200 entries run past the end of the file. The masks
    // must be non-zero, must not overlap, must be contiguous, must fit in 16 bits and must number
    // three.
    const std::vector<std::pair<std::string, TBmpContent>> cases = {
        {"more colours than 8 bits hold", withColors(257)},
        {"palette past the end", withColors(200)},
        {"zero mask", withMasks({0xF800, 0, 0x001F})},
        {"overlapping masks", withMasks({0xF800, 0x0FE0, 0x001F})},
        {"mask with a gap", withMasks({0xF800, 0x07E0, 0x0015})},
        {"mask wider than the pixel", withMasks({0xF8000, 0x07E0, 0x001F})},
        {"masks missing", withMasks({0xF800})},
    };
    for (const auto& [name, content] : cases) {
        std::vector<std::uint8_t> file = EncodeBmp(content);
        EXPECT_FALSE(DecodeBmp(file)) << name;
    }
}
