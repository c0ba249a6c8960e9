/*
 * Holds the files committed under resources to what the game reads and to what the artwork
 * generator writes now. BMP sheets at every pixel scale are checked header field by header field.
 * PNG pictures and icons are checked for size and for alpha. The hand cursor's hot spot is checked
 * against its picture. The whole generated set is compared byte for byte with the committed files,
 * and with a second drawing. U32At reads header fields; SheetCases and PictureCases build the
 * parameter lists.
 */
#include "artwork_set.h"
#include "bmp_file.h"
#include "hand_cursor.h"
#include "named_bitmap.h"
#include "resource_files.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct TSheetCase {
    std::string Name;
    int Width;
    int Height;
    int BitsPerPixel;
};

// Reads a little-endian 32-bit field, from the byte at offset + 3 down to offset: the bytes 0x36,
// 0, 0, 0 give 54.
int U32At(const QByteArray& bytes, int offset) {
    int value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

struct TPictureCase {
    QString Name;
    int Size;
    bool Alpha;
};

// Names each picture case by its file name in gtest output.
void PrintTo(const TPictureCase& c, std::ostream* out) {
    *out << c.Name.toStdString();
}

// Three fixed pictures come first, then one icon for each entry of IconSizes; every case is square
// and has alpha.
std::vector<TPictureCase> PictureCases() {
    std::vector<TPictureCase> cases{
        {"HAND.png", 32, true}, {"ABOUT_LEFT.png", 72, false}, {"ABOUT_RIGHT.png", 72, false}};
    for (const int size : IconSizes)
        cases.push_back({IconFileName(size), size, true});
    return cases;
}

} // namespace

class CommittedSheet : public testing::TestWithParam<TSheetCase> {};

TEST_P(CommittedSheet, HasTheSizeAndLayoutTheGameReads) {
    const TSheetCase& c = GetParam();
    const QByteArray bytes = ReadResource(QString::fromStdString(c.Name));
    // 54 bytes is the 14-byte file header plus the 40-byte information header, the least that can
    // hold every field read below.
    ASSERT_GE(bytes.size(), 54) << c.Name;
    // Rows are padded to a multiple of 4 bytes: IDB_EYE at 56 pixels and 24 bits needs 168 bytes,
    // already a multiple, and (168 + 3) / 4 * 4 keeps 168.
    const int rowBytes = (c.Width * c.BitsPerPixel / 8 + 3) / 4 * 4;
    // The file size field must equal the real length.
    EXPECT_EQ(U32At(bytes, 2), bytes.size());
    // Fields by offset: 10 is the pixel data offset, 14 the header size, 18 the width, 22 the
    // height, 28 the bit count and 30 the compression.
    EXPECT_EQ(U32At(bytes, 10), 54);
    EXPECT_EQ(U32At(bytes, 14), 40);
    EXPECT_EQ(U32At(bytes, 18), c.Width);
    EXPECT_EQ(U32At(bytes, 22), c.Height); // positive: rows bottom-up
    EXPECT_EQ(bytes[28], static_cast<char>(c.BitsPerPixel));
    EXPECT_EQ(U32At(bytes, 30), 0);
    // Headers plus exactly Height padded rows, with nothing trailing.
    EXPECT_EQ(bytes.size(), 54 + rowBytes * c.Height);
    // The game's own reader must also accept the file.
    EXPECT_FALSE(LoadSheet(QString::fromStdString(c.Name)).isNull());
}

namespace {

// Every sheet at every scale: the sizes multiplied, the layout the same.
std::vector<TSheetCase> SheetCases() {
    // Sizes at scale 1; each further scale multiplies width and height.
    const TSheetCase plain[] = {{"IDB_CELLS", 162, 162, 24},  {"IDB_CELLSI", 138, 414, 24},
                                {"IDB_EYE", 56, 56, 24},      {"IDB_TUMBO0", 120, 240, 32},
                                {"IDB_TUMBO1", 120, 480, 32}, {"IDB_TUMBO2", 140, 280, 32},
                                {"IDB_TUMBO3", 160, 360, 32}, {"IDB_TUMBO4", 200, 400, 32}};
    std::vector<TSheetCase> cases;
    for (int scale = 1; scale <= LargestPixelScale; ++scale)
        for (const TSheetCase& c : plain)
            cases.push_back({ScaledBitmapName(c.Name, scale) + ".bmp", c.Width * scale,
                             c.Height * scale, c.BitsPerPixel});
    return cases;
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Sheets, CommittedSheet, testing::ValuesIn(SheetCases()),
                         [](const auto& info) {
                             // Drops the four characters of ".bmp".
                             return info.param.Name.substr(0, info.param.Name.size() - 4);
                         });

class CommittedPicture : public testing::TestWithParam<TPictureCase> {};

TEST_P(CommittedPicture, HasItsSizeAndAlphaOnlyWhereWanted) {
    const TPictureCase& c = GetParam();
    const QImage image = QImage::fromData(ReadResource(c.Name), "PNG");
    ASSERT_FALSE(image.isNull()) << c.Name.toStdString();
    EXPECT_EQ(image.size(), QSize(c.Size, c.Size));
    // Alpha must be present exactly in the pictures that want it.
    EXPECT_EQ(image.hasAlphaChannel(), c.Alpha);
    if (c.Alpha) {
        // The bottom-left corner must be fully transparent and the centre fully opaque.
        EXPECT_EQ(qAlpha(image.pixel(0, c.Size - 1)), 0) << "a corner shows the desktop";
        EXPECT_EQ(qAlpha(image.pixel(c.Size / 2, c.Size / 2)), 255);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, CommittedPicture, testing::ValuesIn(PictureCases()),
    [](const testing::TestParamInfo<TPictureCase>& info) {
        QString name = info.param.Name;
        // gtest names take only letters, digits and underscores, so every other character becomes
        // an underscore.
        return name.replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
    });

TEST(HandCursor, HotSpotIsOnTheFingertip) {
    const QImage hand = QImage::fromData(ReadResource("HAND.png"), "PNG");
    ASSERT_FALSE(hand.isNull());
    // The hot spot itself must land on an opaque pixel.
    EXPECT_EQ(qAlpha(hand.pixel(HandHotSpot)), 255);
    // Straight above the hot spot the finger ends within a few pixels.
    EXPECT_EQ(qAlpha(hand.pixel(HandHotSpot.x(), HandHotSpot.y() - 4)), 0);
    // The pixel 8 to the right must be clear as well.
    EXPECT_EQ(qAlpha(hand.pixel(HandHotSpot.x() + 8, HandHotSpot.y())), 0);
}

TEST(CommittedArtwork, IsExactlyWhatTheGeneratorWritesNow) {
    const std::optional<TArtwork> artwork = DrawArtwork();
    ASSERT_TRUE(artwork) << "the eyes no longer fit their overlay";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::vector<TArtworkFile> files = ArtworkFiles(*artwork);
    // Written to a temporary folder, so the test never overwrites the committed resources.
    ASSERT_TRUE(WriteArtworkFiles(files, folder.path()));
    for (const TArtworkFile& file : files) {
        QFile written(QDir(folder.path()).filePath(file.Name));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        // Any byte difference means the committed file no longer matches the generator.
        EXPECT_TRUE(written.readAll() == ReadResource(file.Name))
            << file.Name.toStdString()
            << " is out of date: run `cmake --build <build> --target artwork` and commit "
               "resources/";
    }
}

TEST(CommittedArtwork, DrawingTwiceGivesTheSameBytes) {
    const std::optional<TArtwork> first = DrawArtwork();
    const std::optional<TArtwork> second = DrawArtwork();
    ASSERT_TRUE(first && second);
    const std::vector<TArtworkFile> a = ArtworkFiles(*first);
    const std::vector<TArtworkFile> b = ArtworkFiles(*second);
    // Both drawings list their files in the same order, so pairs are compared by index.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(a[i].Bytes == b[i].Bytes) << a[i].Name.toStdString();
}
