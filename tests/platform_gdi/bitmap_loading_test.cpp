/*
 * Tests the bitmap layer: LoadImageA from embedded resources and from files, scaling while
 * loading, refusal of bad names, sizes and files, CreateBitmap, and the test-control hooks that
 * fail a load and count bitmaps. Every bitmap is held in a TBitmapPtr, so it is released at the
 * end of its scope. InfoOf reads width, height, depth, row size and the pixel bytes through
 * GetObjectA. The BitmapFiles fixture writes each test's files into its own QTemporaryDir.
 */
#include "bmp_samples.h"
#include "gdi/bitmap.h"
#include "gdi/bitmap_pixels.h"
#include "gdi/bitmap_test_control.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

namespace {

// The running program's module handle, under which the embedded resources are looked up.
const TInstanceHandle Program = GetModuleHandleA(nullptr);
constexpr std::uint32_t FromResource = LR_CREATEDIBSECTION;
// With LR_LOADFROMFILE the name is a path; without it, the name is a resource name.
constexpr std::uint32_t FromFile = LR_LOADFROMFILE | LR_CREATEDIBSECTION;

// A failing GetObjectA records a test failure and returns a default TBitmapInfo.
TBitmapInfo InfoOf(const TBitmapPtr& bitmap) {
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap.get(), info));
    return info;
}

// Assembles the little-endian 32-bit word of pixel (x, y), using WidthBytes as the row stride. It
// is only meaningful for 32-bit bitmaps.
std::uint32_t WordAt(const TBitmapInfo& info, int x, int y) {
    const std::uint8_t* at = info.Bits + y * info.WidthBytes + 4 * x;
    return std::uint32_t(at[0]) | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}

class BitmapFiles : public testing::Test {
protected:
    QTemporaryDir Folder;

    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = Folder.filePath(QString::fromStdString(name)).toStdString();
        // The stream is a temporary that is destroyed at the end of this statement, which closes
        // the file before the path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path;
    }
};

} // namespace

TEST(BitmapResources, LoadEmbeddedBitmapsByNameIgnoringCase) {
    // The same name in two cases shows that resource lookup ignores case.
    for (const char* name : {"TEST_BGR24", "test_bgr24"}) {
        const TBitmapPtr bitmap(LoadImageA(Program, name, IMAGE_BITMAP, 0, 0, FromResource));
        ASSERT_TRUE(bitmap) << name;
        const TBitmapInfo info = InfoOf(bitmap);
        EXPECT_EQ(info.Width, 3);
        EXPECT_EQ(info.Height, 2);
        EXPECT_EQ(info.BitsPixel, 24);
        // The first three bytes are blue, green, red of the top row, so Bits starts with the top
        // row.
        EXPECT_EQ(info.Bits[2], 255); // red, top-left
    }
}

// The stored words come back unchanged, including alpha 0 with a non-zero colour. Four bytes per
// pixel need no row padding.
TEST(BitmapResources, Keep32BitAlphaAsEmbedded) {
    const TBitmapPtr bitmap(LoadImageA(Program, "TEST_PREMUL32", IMAGE_BITMAP, 0, 0, FromResource));
    ASSERT_TRUE(bitmap);
    const TBitmapInfo info = InfoOf(bitmap);
    EXPECT_EQ(info.BitsPixel, 32);
    EXPECT_EQ(info.WidthBytes, 4 * info.Width);
    EXPECT_EQ(WordAt(info, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(WordAt(info, 1, 0), 0x80808080u);
    EXPECT_EQ(WordAt(info, 0, 1), 0u);
    EXPECT_EQ(WordAt(info, 1, 1), 1u);
}

TEST(BitmapResources, FindNothingForUnknownOrUnsafeNames) {
    // Names with a path, an extension or a resource prefix find nothing. So do a null name,
    // another module's handle and a type other than IMAGE_BITMAP.
    for (const char* name : {"IDB_NOSUCH", "", "../TEST_BGR24", "/bitmaps/TEST_BGR24",
                             "TEST_BGR24.bmp", ":/bitmaps/TEST_BGR24"})
        EXPECT_FALSE(TBitmapPtr(LoadImageA(Program, name, IMAGE_BITMAP, 0, 0, FromResource)))
            << name;
    EXPECT_FALSE(TBitmapPtr(LoadImageA(Program, nullptr, IMAGE_BITMAP, 0, 0, FromResource)));
    EXPECT_FALSE(TBitmapPtr(
        LoadImageA(GetModuleHandleA("other.dll"), "TEST_BGR24", IMAGE_BITMAP, 0, 0, FromResource)));
    EXPECT_FALSE(TBitmapPtr(LoadImageA(Program, "TEST_BGR24", 1, 0, 0, FromResource)));
}

TEST(BitmapResources, ScaleToDesiredSizesWhileLoading) {
    struct TCase {
        int DesiredWidth, DesiredHeight, Width, Height;
    };
    // A desired side of 0 keeps the image's own side: 0 x 5 gives 3 x 5 and 1 x 0 gives 1 x 2. The
    // depth is never changed by scaling.
    for (const TCase& c : {TCase{0, 0, 3, 2}, TCase{6, 4, 6, 4}, TCase{0, 5, 3, 5},
                           TCase{1, 0, 1, 2}, TCase{3, 2, 3, 2}}) {
        const TBitmapPtr bitmap(LoadImageA(Program, "TEST_BGR24", IMAGE_BITMAP, c.DesiredWidth,
                                           c.DesiredHeight, FromResource));
        ASSERT_TRUE(bitmap) << c.DesiredWidth << "x" << c.DesiredHeight;
        const TBitmapInfo info = InfoOf(bitmap);
        EXPECT_EQ(info.Width, c.Width);
        EXPECT_EQ(info.Height, c.Height);
        EXPECT_EQ(info.BitsPixel, 24);
    }
    const TBitmapPtr scaled(LoadImageA(Program, "TEST_PREMUL32", IMAGE_BITMAP, 4, 4, FromResource));
    ASSERT_TRUE(scaled);
    EXPECT_EQ(InfoOf(scaled).BitsPixel, 32);
}

TEST(BitmapResources, RefuseNegativeOrHugeDesiredSizes) {
    // A negative side is refused, and so is a side one past MaxBitmapSide. Both sides at the limit
    // are refused as well, so each side being within the limit is not enough on its own.
    for (const auto& [width, height] :
         {std::pair{-1, 0}, {0, -1}, {MaxBitmapSide + 1, 1}, {MaxBitmapSide, MaxBitmapSide}})
        EXPECT_FALSE(TBitmapPtr(
            LoadImageA(Program, "TEST_BGR24", IMAGE_BITMAP, width, height, FromResource)))
            << width << "x" << height;
}

TEST_F(BitmapFiles, LoadFromAFileByPath) {
    const std::string path = Write("tiles.bmp", EncodeBmp(SmallBgr24()));
    const TBitmapPtr bitmap(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, FromFile));
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(InfoOf(bitmap).Width, 3);
    // Without the file flag the same name is looked for among the resources.
    EXPECT_FALSE(TBitmapPtr(LoadImageA(Program, path.c_str(), IMAGE_BITMAP, 0, 0, FromResource)));
}

// The truncated file lacks only the last pixel byte. Every case must return null rather than block
// or read forever.
TEST_F(BitmapFiles, FailCleanlyForFilesThatAreNotBitmaps) {
    std::vector<std::uint8_t> truncated = EncodeBmp(SmallBgr24());
    truncated.resize(truncated.size() - 1);
    const std::string fifo = Folder.filePath("pipe").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> paths = {
        Write("truncated.bmp", truncated),
        Write("empty.bmp", {}),
        Write("text.bmp", {'h', 'e', 'l', 'l', 'o'}),
        Folder.filePath("missing.bmp").toStdString(),
        Folder.path().toStdString(), // a folder
        fifo,                        // would block a reader that opened it
        "/dev/zero",                 // would never end
    };
    for (const std::string& path : paths)
        EXPECT_FALSE(TBitmapPtr(LoadImageA(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, FromFile)))
            << path;
}

// A 24-bit row of 5 pixels needs 15 bytes and is padded to 16; a 32-bit row needs 20. Depth 16,
// zero width and negative height are refused, and null handles return false.
TEST(Bitmaps, AreMadeBlankAtTheirDepth) {
    const TBitmapPtr bitmap(CreateBitmap(5, 3, 24));
    ASSERT_TRUE(bitmap);
    const TBitmapInfo info = InfoOf(bitmap);
    EXPECT_EQ(info.WidthBytes, 16); // rows padded to 4 bytes
    EXPECT_EQ(info.Bits[0], 0);
    EXPECT_EQ(InfoOf(TBitmapPtr(CreateBitmap(5, 3, 32))).WidthBytes, 20);
    for (const auto& [width, height, depth] : {std::tuple{5, 3, 16}, {0, 3, 24}, {5, -1, 32}})
        EXPECT_FALSE(TBitmapPtr(CreateBitmap(width, height, depth))) << depth;
    TBitmapInfo none;
    EXPECT_FALSE(GetObjectA(nullptr, none));
    EXPECT_FALSE(DeleteObject(static_cast<TBitmap*>(nullptr)));
}

// Each artwork resource the game loads, with the width, height and depth it must have.
TEST(Artwork, EveryBitmapOfTheGameIsEmbeddedAtItsSizeAndDepth) {
    struct TCase {
        const char* Name;
        int Width, Height, BitsPixel;
    };
    const std::vector<TCase> cases = {
        {"IDB_CELLS", 162, 162, 24},  {"IDB_CELLSI", 138, 414, 24}, {"IDB_EYE", 56, 56, 24},
        {"IDB_TUMBO0", 120, 240, 32}, {"IDB_TUMBO1", 120, 480, 32}, {"IDB_TUMBO2", 140, 280, 32},
        {"IDB_TUMBO3", 160, 360, 32}, {"IDB_TUMBO4", 200, 400, 32},
    };
    for (const TCase& c : cases) {
        const TBitmapPtr bitmap(LoadImageA(Program, c.Name, IMAGE_BITMAP, 0, 0, FromResource));
        ASSERT_TRUE(bitmap) << c.Name;
        const TBitmapInfo info = InfoOf(bitmap);
        EXPECT_EQ(info.Width, c.Width) << c.Name;
        EXPECT_EQ(info.Height, c.Height) << c.Name;
        EXPECT_EQ(info.BitsPixel, c.BitsPixel) << c.Name;
    }
}

// What the tests of the graphics need to make a load fail and to see that
// no bitmap is left behind.
TEST(BitmapTestControl, FailsTheChosenLoadOnceAndCountsLoadsAndLiveBitmaps) {
    // The reset drops any failure or count left by earlier tests. The live count is taken as a
    // baseline because bitmaps made elsewhere may still exist.
    ResetBitmapTestControl();
    const int live = LiveBitmapCount();
    // Fails the second load after this call. Failed loads still add to BitmapLoadCount, but only
    // successful ones add to LiveBitmapCount, and releasing one takes it away again.
    FailBitmapLoad(2);
    TBitmapPtr first(LoadImageA(Program, "TEST_BGR24", IMAGE_BITMAP, 0, 0, FromResource));
    const TBitmapPtr second(LoadImageA(Program, "TEST_BGR24", IMAGE_BITMAP, 0, 0, FromResource));
    const TBitmapPtr third(LoadImageA(Program, "TEST_BGR24", IMAGE_BITMAP, 0, 0, FromResource));
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
    EXPECT_EQ(BitmapLoadCount(), 3);
    EXPECT_EQ(LiveBitmapCount(), live + 2);
    first.reset();
    EXPECT_EQ(LiveBitmapCount(), live + 1);

    FailBitmapLoad(1);
    // A reset clears both the pending failure and the load count.
    ResetBitmapTestControl();
    EXPECT_EQ(BitmapLoadCount(), 0);
    EXPECT_TRUE(TBitmapPtr(LoadImageA(Program, "TEST_BGR24", IMAGE_BITMAP, 0, 0, FromResource)))
        << "a reset forgets the failure";
}
