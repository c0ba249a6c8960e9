/*
 * Round-trips generated images through the game's BMP writers and its reader, and checks the byte
 * layout of a small 24-bit file. Pattern builds premultiplied test images. The parameterised test
 * sends each width through EncodeBmp24 or EncodeBmp32 and back through DecodeBmpImage. The fixed
 * test reads headers and rows of a 2 by 2 image directly.
 */
#include "bmp_file.h"
#include "resource_files.h"

#include <gtest/gtest.h>

namespace {

// Widths that need 0 to 3 bytes of row padding at 24 bits.
QImage Pattern(int width, int height, bool alpha) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Each channel is taken modulo a + 1, so it never exceeds alpha and the word stays
            // valid premultiplied; at x = 3, y = 0 with alpha, a = 111 and red = 15.
            const int a = alpha ? (x * 37 + y * 11) % 256 : 255;
            image.setPixel(x, y, qRgba(x * 5 % (a + 1), y * 7 % (a + 1), (x + y) % (a + 1), a));
        }
    return image;
}

} // namespace

class BmpRoundTrip : public testing::TestWithParam<int> {};

TEST_P(BmpRoundTrip, TheGameReadsBackEveryPixelAtBothDepths) {
    const int width = GetParam();
    const QImage opaque = Pattern(width, 3, false);
    const auto back24 = DecodeBmpImage(EncodeBmp24(opaque));
    ASSERT_TRUE(back24);
    // A 24-bit file keeps no alpha, so both sides are compared as RGB32.
    EXPECT_EQ(back24->convertToFormat(QImage::Format_RGB32),
              opaque.convertToFormat(QImage::Format_RGB32));

    const QImage soft = Pattern(width, 3, true);
    const auto back32 = DecodeBmpImage(EncodeBmp32(soft));
    ASSERT_TRUE(back32);
    // The 32-bit path must return the premultiplied words unchanged, alpha included.
    EXPECT_EQ(*back32, soft);
}

// At 3 bytes a pixel the rows take 3, 6, 9, 12 and 15 bytes, padded by 1, 2, 3, 0 and 1 bytes to a
// multiple of 4.
INSTANTIATE_TEST_SUITE_P(RowPaddings, BmpRoundTrip, testing::Values(1, 2, 3, 4, 5));

TEST(BmpFile, WritesTheHeadersAndBottomUpRows) {
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3)); // top row
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(0, 1, qRgb(7, 8, 9)); // bottom row, stored first
    image.setPixel(1, 1, qRgb(10, 11, 12));
    const QByteArray bytes = EncodeBmp24(image);
    // A 14-byte file header and a 40-byte information header come first, then each 2-pixel row: 6
    // bytes rounded up to 8.
    ASSERT_EQ(bytes.size(), 54 + 2 * 8);
    // Each pixel is stored blue, green, red, and each row ends in two zero bytes.
    const QByteArray expectedPixels("\x09\x08\x07\x0c\x0b\x0a\0\0\x03\x02\x01\x06\x05\x04\0\0", 16);
    EXPECT_EQ(bytes.mid(54), expectedPixels);
    EXPECT_EQ(bytes.left(2), "BM");
    EXPECT_EQ(static_cast<quint8>(bytes[10]), 54); // pixels right after the headers
    EXPECT_EQ(static_cast<quint8>(bytes[14]), 40); // information header size
    EXPECT_EQ(static_cast<quint8>(bytes[28]), 24); // bits per pixel
    EXPECT_EQ(static_cast<quint8>(bytes[30]), 0);  // no compression
}
