/*
 * Tests surface creation from embedded and file bitmaps, colour-to-pixel conversion, colour keys,
 * bitmap copying and refilling, all on a display from the render fixture. Control().FailCall makes
 * a chosen call of a chosen DirectDraw operation fail before the call under test, and each test
 * then checks both the returned code and what the surface or its out-parameter was left holding.
 * One helper writes a small 24-bit BMP to a per-process temporary path that the fixture removes
 * after every test. Another turns a 24-bit DIB into 0xRRGGBB values to compare with a surface's
 * read-back pixels.
 */
#include "gdi/color.h"
#include "render_fixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Appends the low count bytes of value, least significant first: 0x123456 with count 3 pushes
// 0x56, 0x34, 0x12, which is the blue, green, red byte order a 24-bit BMP stores for a 0xRRGGBB
// pixel.
void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i, value >>= 8)
        bytes.push_back(char(value & 0xFF));
}

// A 24-bit BMP file of 0xRRGGBB pixels given top row first.
void WriteBmp24(const std::filesystem::path& path, int width, int height,
                const std::vector<std::uint32_t>& pixels) {
    // BMP rows are padded to a multiple of 4 bytes: width 2 has 6 bytes of pixels, so rowBytes is
    // 8.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::vector<char> bytes{'B', 'M'};
    // File size is the 14-byte file header plus the 40-byte info header (54) plus the rows; 2 by 2
    // gives 54 + 8 * 2 = 70.
    PutLittleEndian(bytes, std::uint32_t(54 + rowBytes * height), 4);
    PutLittleEndian(bytes, 0, 4);
    // The pixel data starts right after the two headers.
    PutLittleEndian(bytes, 54, 4);
    // A positive height makes the file's rows bottom-up, which is why the loop below writes the
    // last row first.
    for (const std::uint32_t field : {40u, std::uint32_t(width), std::uint32_t(height)})
        PutLittleEndian(bytes, field, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    // Six zero fields complete the 40-byte info header after the fields already written.
    for (int i = 0; i < 6; ++i)
        PutLittleEndian(bytes, 0, 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x)
            PutLittleEndian(bytes, pixels[std::size_t(y * width + x)], 3);
        // Zero bytes pad each row out to rowBytes.
        bytes.resize(bytes.size() + std::size_t(rowBytes - width * 3));
    }
    // Binary mode keeps the stream from translating any byte of the pixel data.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class TSurfaces : public TRenderTest {
protected:
    void SetUp() override {
        TRenderTest::SetUp();
        // The process id in the name keeps test processes running at once from sharing one file.
        BmpFile = std::filesystem::temp_directory_path() /
                  ("tumbiki_render_" + std::to_string(getpid()) + ".bmp");
    }
    void TearDown() override {
        // This runs after every test, including those that never write the file; a missing file is
        // not an error here.
        std::filesystem::remove(BmpFile);
        TRenderTest::TearDown();
    }

    std::filesystem::path BmpFile;
};

// The pixels of a 24-bit bitmap as a 32-bit surface holds them.
std::vector<std::uint32_t> Xrgb(TBitmap* bitmap) {
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap, info));
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < info.Height; ++y)
        for (int x = 0; x < info.Width; ++x) {
            // Rows are WidthBytes apart and each pixel is three bytes, blue first, so pixel[2] is
            // red and goes to bits 16 to 23.
            const std::uint8_t* pixel = info.Bits + y * info.WidthBytes + 3 * x;
            pixels.push_back(std::uint32_t(pixel[2]) << 16 | pixel[1] << 8 | pixel[0]);
        }
    return pixels;
}

TEST_F(TSurfaces, FromAnEmbeddedBitmapHoldItsPixels) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    std::unique_ptr<TSurface> eye;
    // ASSERT ends the test here if creation fails, so eye is never dereferenced when it is null.
    ASSERT_EQ(Display.CreateSurfaceFromBitmap(eye, "IDB_EYE", 56, 56, DDSCAPS_VIDEOMEMORY), S_OK);

    EXPECT_EQ(eye->GetWidth(), 56);
    EXPECT_EQ(eye->GetHeight(), 56);
    EXPECT_FALSE(eye->IsColorKeyed());
    const TBitmapPtr bitmap(
        LoadImageA(GetModuleHandleA(nullptr), "IDB_EYE", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // The expected pixels come from loading the same resource directly as a DIB section,
    // independent of the surface code.
    EXPECT_EQ(ReadPixels(eye->GetInterface().Get()).Values, Xrgb(bitmap.get()));
}

TEST_F(TSurfaces, FromAFileScaledToTheDesiredSize) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    // Top row red, green; bottom row blue, white. Stretched to 4 by 4, each source pixel covers a
    // 2 by 2 block, so the four corners keep those colours.
    WriteBmp24(BmpFile, 2, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF});
    std::unique_ptr<TSurface> surface;
    ASSERT_EQ(
        Display.CreateSurfaceFromBitmap(surface, BmpFile.string(), 4, 4, DDSCAPS_SYSTEMMEMORY),
        S_OK);
    // Masking with both flags checks that each of them is set, whatever other caps bits the
    // surface also reports.
    EXPECT_EQ(surface->GetDesc().Caps.Caps & (DDSCAPS_SYSTEMMEMORY | DDSCAPS_OFFSCREENPLAIN),
              DDSCAPS_SYSTEMMEMORY | DDSCAPS_OFFSCREENPLAIN);

    const TPixelGrid pixels = ReadPixels(surface->GetInterface().Get());
    ASSERT_EQ(pixels.Width, 4);
    ASSERT_EQ(pixels.Height, 4);
    EXPECT_EQ(pixels.At(0, 0), 0xFF0000u);
    EXPECT_EQ(pixels.At(3, 0), 0x00FF00u);
    EXPECT_EQ(pixels.At(0, 3), 0x0000FFu);
    EXPECT_EQ(pixels.At(3, 3), 0xFFFFFFu);
}

TEST_F(TSurfaces, AnUnknownNameFailsAndLeavesNoSurface) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    // The surface starts non-null so that the checks below show a failure resets it.
    std::unique_ptr<TSurface> surface = MakeSurface(4, 4);

    EXPECT_EQ(Display.CreateSurfaceFromBitmap(surface, "IDB_NO_SUCH_BITMAP", 0, 0, 0), E_FAIL);
    EXPECT_EQ(surface, nullptr);
    // Nothing was written to BmpFile in this test, so this path names no file and fails the same
    // way as an unknown resource.
    EXPECT_EQ(Display.CreateSurfaceFromBitmap(surface, BmpFile.string(), 0, 0, 0), E_FAIL);
    EXPECT_EQ(Display.CreateSurfaceFromBitmap(surface, "", 0, 0, 0), E_INVALIDARG);
}

TEST_F(TSurfaces, NeedADisplayAndPassOnAFailedCreation) {
    std::unique_ptr<TSurface> surface;
    // No display has been created yet, so the call is refused before any surface is made.
    EXPECT_EQ(Display.CreateSurfaceFromBitmap(surface, "IDB_EYE", 0, 0, 0), E_INVALIDARG);

    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    // The first CreateSurface fails; its code is returned unchanged and no surface is handed over.
    Control().FailCall(TDirectDrawOperation::CreateSurface, 1, DDERR_OUTOFMEMORY);
    EXPECT_EQ(Display.CreateSurfaceFromBitmap(surface, "IDB_EYE", 0, 0, 0), DDERR_OUTOFMEMORY);
    EXPECT_EQ(surface, nullptr);

    // A failed fill still hands over the surface.
    Control().FailCall(TDirectDrawOperation::GetDC, 1, DDERR_CANTCREATEDC);
    // The returned code alone does not show whether a surface exists: here it is an error while
    // surface is non-null.
    EXPECT_EQ(Display.CreateSurfaceFromBitmap(surface, "IDB_EYE", 0, 0, 0), DDERR_CANTCREATEDC);
    EXPECT_NE(surface, nullptr);
}

// One conversion case: Pixel is the value in Format's layout, e.g. full red in Rgb565 sets the top
// 5 bits, 0xF800, and full green in Rgb555 sets bits 5 to 9, 0x03E0.
struct TColorCase {
    TDisplayFormat Format;
    TColorRef Color;
    std::uint32_t Pixel;
    std::uint32_t Before; // the raw pixel at (0, 0), which must survive
};

class TColorToPixel : public TRenderTest, public ::testing::WithParamInterface<TColorCase> {};

TEST_P(TColorToPixel, ConvertsThroughTheSurfaceAndPutsThePixelBack) {
    CreateDisplay(GetParam().Format, 8, 8);
    std::unique_ptr<TSurface> surface = MakeSurface(3, 1);
    // The conversion uses the pixel at (0, 0), so a distinct Before value shows whether it is put
    // back afterwards.
    WritePixel(surface->GetInterface().Get(), 0, 0, GetParam().Before);

    EXPECT_EQ(surface->ColorToPixel(GetParam().Color), GetParam().Pixel);
    EXPECT_EQ(ReadPixel(surface->GetInterface().Get(), 0, 0), GetParam().Before);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, TColorToPixel,
    ::testing::Values(TColorCase{TDisplayFormat::Rgb565, Rgb(255, 0, 0), 0xF800, 0x1234},
                      TColorCase{TDisplayFormat::Rgb565, Rgb(255, 255, 255), 0xFFFF, 0x0000},
                      TColorCase{TDisplayFormat::Rgb555, Rgb(0, 255, 0), 0x03E0, 0x7C1F},
                      TColorCase{TDisplayFormat::Rgb888, Rgb(1, 2, 3), 0x010203, 0xABCDEF},
                      TColorCase{TDisplayFormat::Xrgb8888, Rgb(1, 2, 3), 0x010203, 0xABCDEF},
                      TColorCase{TDisplayFormat::Xrgb8888, Rgb(255, 255, 255), 0xFFFFFF, 0}),
    [](const auto& info) {
        // The index is appended because some formats occur more than once, and each instance needs
        // its own name.
        return std::string(DisplayFormatName(info.param.Format)) + "_" + std::to_string(info.index);
    });

TEST_F(TSurfaces, ColorToPixelWithoutSurfaceLockOrColour) {
    // A surface with no interface converts to 0.
    EXPECT_EQ(TSurface().ColorToPixel(Rgb(255, 0, 0)), 0u);

    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    std::unique_ptr<TSurface> surface = MakeSurface(2, 2);
    WritePixel(surface->GetInterface().Get(), 0, 0, 0x445566);
    // CLR_INVALID writes no colour, so the result is the pixel already at (0, 0).
    EXPECT_EQ(surface->ColorToPixel(CLR_INVALID), 0x445566u);

    Control().FailCall(TDirectDrawOperation::Lock, 1, DDERR_SURFACEBUSY);
    EXPECT_EQ(surface->ColorToPixel(Rgb(255, 0, 0)), CLR_INVALID);
    // A failed lock leaves the seeded pixel as it was.
    EXPECT_EQ(ReadPixel(surface->GetInterface().Get(), 0, 0), 0x445566u);
}

// One step of the conversion to fail: NthCall picks which call of Operation fails, so GetDC 2 is
// the put-back.
struct TConversionFailure {
    const char* Name;
    TDirectDrawOperation Operation;
    int NthCall;
};

// The colour goes in through a device context, is read back through a lock,
// and the pixel that was there goes back in through a second device context.
const TConversionFailure ConversionFailures[] = {
    {"DeviceContext", TDirectDrawOperation::GetDC, 1},
    {"Lock", TDirectDrawOperation::Lock, 1},
    {"PixelPutBack", TDirectDrawOperation::GetDC, 2},
};

// A key made from a colour the surface could not convert would show the
// transparent pixels, or hide others: the failure is answered instead and no
// key is set.
TEST_F(TSurfaces, AColourThatCannotBeConvertedGivesNoPixelAndNoKey) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    std::unique_ptr<TSurface> surface = MakeSurface(2, 2);
    for (const TConversionFailure& failure : ConversionFailures) {
        // FailCall is set again before SetColorKey so that the same step of its own conversion
        // fails.
        Control().FailCall(failure.Operation, failure.NthCall, DDERR_SURFACEBUSY);
        EXPECT_EQ(surface->ColorToPixel(Rgb(255, 0, 0)), CLR_INVALID) << failure.Name;
        Control().FailCall(failure.Operation, failure.NthCall, DDERR_SURFACEBUSY);
        EXPECT_EQ(surface->SetColorKey(Rgb(255, 0, 0)), DDERR_SURFACEBUSY) << failure.Name;
        TDDSurfaceDesc2 description;
        ASSERT_EQ(surface->GetInterface()->GetSurfaceDesc(&description), DD_OK);
        // No source colour key reached the surface after the failed conversion.
        EXPECT_FALSE(description.Flags & DDSD_CKSRCBLT) << failure.Name;
    }
    // No failure left the surface locked or holding a device context, so a key can be set normally
    // afterwards.
    EXPECT_EQ(Control().BusySurfaceCount(), 0);
    EXPECT_EQ(surface->SetColorKey(Rgb(255, 0, 0)), S_OK);
}

TEST_F(TSurfaces, SetColorKeyMarksTheSurfaceKeyedEvenWhenItFails) {
    // Without an interface there is nothing to key.
    EXPECT_EQ(TSurface().SetColorKey(Rgb(255, 0, 0)), E_POINTER);

    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    std::unique_ptr<TSurface> surface = MakeSurface(2, 2);
    Control().FailCall(TDirectDrawOperation::SetColorKey, 1, DDERR_SURFACELOST);
    EXPECT_EQ(surface->SetColorKey(Rgb(255, 0, 0)), DDERR_SURFACELOST);
    // Unlike the conversion failures above, a failure of SetColorKey itself still leaves the
    // surface reported as keyed.
    EXPECT_TRUE(surface->IsColorKeyed());
    EXPECT_EQ(surface->SetColorKey(Rgb(255, 0, 0)), S_OK);
}

TEST_F(TSurfaces, CopyBitmapStretchesTheRegionOverTheWholeSurface) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    std::unique_ptr<TSurface> surface = MakeSurface(4, 4);
    const TBitmapPtr bitmap = MakeBitmap(2, 2, 24, {0x111111, 0x222222, 0x333333, 0x444444});

    // The region is column 1, row 0, 1 by 1, the single pixel 0x222222, stretched over all 16
    // surface pixels.
    ASSERT_EQ(surface->CopyBitmap(bitmap.get(), 1, 0, 1, 1), S_OK);
    EXPECT_EQ(ReadPixels(surface->GetInterface().Get()).Values,
              std::vector<std::uint32_t>(16, 0x222222));

    ASSERT_EQ(surface->CopyBitmap(bitmap.get(), 0, 1, 0, 0), S_OK) << "0 is the bitmap's size";
    const TPixelGrid pixels = ReadPixels(surface->GetInterface().Get());
    // The region starts at row 1, so the surface's top row shows the bitmap's second row: 0x333333
    // on the left, 0x444444 on the right.
    EXPECT_EQ(pixels.At(0, 0), 0x333333u);
    EXPECT_EQ(pixels.At(3, 0), 0x444444u);
}

TEST_F(TSurfaces, CopyBitmapRefusesOrPassesOnFailures) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    std::unique_ptr<TSurface> surface = MakeSurface(4, 4);
    TBitmapPtr bitmap = MakeBitmap(2, 2, 24, {});

    // A null bitmap or a surface without an interface is refused before any DirectDraw call.
    EXPECT_EQ(surface->CopyBitmap(nullptr, 0, 0, 0, 0), E_INVALIDARG);
    EXPECT_EQ(TSurface().CopyBitmap(bitmap.get(), 0, 0, 0, 0), E_INVALIDARG);
    for (const TDirectDrawOperation operation :
         {TDirectDrawOperation::Restore, TDirectDrawOperation::GetSurfaceDesc,
          TDirectDrawOperation::GetDC}) {
        Control().FailCall(operation, 1, DDERR_GENERIC);
        // Each of these failing once makes CopyBitmap return that operation's error.
        EXPECT_EQ(surface->CopyBitmap(bitmap.get(), 0, 0, 0, 0), DDERR_GENERIC);
    }
    // A refused ReleaseDC is asked once more; a context kept after a second
    // refusal would block the surface, so that comes last.
    Control().FailCall(TDirectDrawOperation::ReleaseDC, 1, DDERR_GENERIC);
    // One refused ReleaseDC is retried and succeeds, so the copy still reports success and leaves
    // no busy surface.
    EXPECT_EQ(surface->CopyBitmap(bitmap.get(), 0, 0, 0, 0), DD_OK);
    EXPECT_EQ(Control().BusySurfaceCount(), 0);
    Control().FailCall(TDirectDrawOperation::ReleaseDC, 1, DDERR_GENERIC);
    Control().FailCall(TDirectDrawOperation::ReleaseDC, 2, DDERR_GENERIC);
    EXPECT_EQ(surface->CopyBitmap(bitmap.get(), 0, 0, 0, 0), DDERR_GENERIC);
    // The bitmap is released from its owner and deleted here; success shows CopyBitmap's memory
    // context let go of it even after the release failed twice.
    EXPECT_TRUE(DeleteObject(bitmap.release())) << "still selected into a memory context";
}

TEST_F(TSurfaces, CopyBitmapLeavesAFourCCSurfaceUntouched) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 8, 8);
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT | DDSD_PIXELFORMAT;
    description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
    description.Width = 4;
    description.Height = 2;
    description.PixelFormat.Flags = DDPF_FOURCC;
    description.PixelFormat.FourCC = 0x32595559; // YUY2
    TSurface surface;
    ASSERT_EQ(surface.Allocate(Display.GetDirectDrawInterface().Get(), description), S_OK);
    // Distinct values in row 1 make any write by the white bitmap show up in the comparison below.
    for (int x = 0; x < 4; ++x)
        WritePixel(surface.GetInterface().Get(), x, 1, 0xA5A5u + std::uint32_t(x));
    const TPixelGrid before = ReadPixels(surface.GetInterface().Get());
    const TBitmapPtr bitmap = MakeBitmap(4, 2, 24, std::vector<std::uint32_t>(8, 0xFFFFFF));

    // The FourCC surface is refused as not implemented, and its contents must match the snapshot
    // exactly.
    EXPECT_EQ(surface.CopyBitmap(bitmap.get(), 0, 0, 0, 0), E_NOTIMPL);
    EXPECT_EQ(ReadPixels(surface.GetInterface().Get()), before);
}

TEST_F(TSurfaces, LoadBitmapFromNameRefillsALostSurface) {
    CreateDisplay(TDisplayFormat::Xrgb8888, 40, 30);
    std::unique_ptr<TSurface> eye;
    ASSERT_EQ(Display.CreateSurfaceFromBitmap(eye, "IDB_EYE", 56, 56, DDSCAPS_VIDEOMEMORY), S_OK);
    const TPixelGrid drawn = ReadPixels(eye->GetInterface().Get());

    Control().ChangeDisplayMode(TDisplayFormat::Xrgb8888);
    // After the mode change the restored surface no longer holds the drawn image, which the next
    // check confirms.
    ASSERT_EQ(Display.GetDirectDrawInterface()->RestoreAllSurfaces(), DD_OK);
    EXPECT_NE(ReadPixels(eye->GetInterface().Get()), drawn);
    // Refilling by the same name and size brings back exactly the pixels drawn at creation.
    EXPECT_EQ(eye->LoadBitmapFromName("IDB_EYE", 56, 56), S_OK);
    EXPECT_EQ(ReadPixels(eye->GetInterface().Get()), drawn);

    EXPECT_EQ(eye->LoadBitmapFromName("", 56, 56), E_INVALIDARG);
    EXPECT_EQ(eye->LoadBitmapFromName("IDB_NO_SUCH_BITMAP", 56, 56), E_FAIL);
    // A surface without an interface refuses the load as an invalid argument, like an empty name.
    EXPECT_EQ(TSurface().LoadBitmapFromName("IDB_EYE", 56, 56), E_INVALIDARG);
}

} // namespace
