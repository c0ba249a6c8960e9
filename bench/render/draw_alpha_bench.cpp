#include "alpha_sheet.h"
#include "direct_draw_test_control.h"
#include "display.h"
#include "memory_window.h"

#include <benchmark/benchmark.h>
#include <cstring>

namespace {

struct TFormatCase {
    TDisplayFormat Format;
    const char* Name;
    std::uint32_t Grey; // the back buffer's start colour, mid-grey
};

const TFormatCase Formats[] = {{TDisplayFormat::Rgb565, "16 bits 5-6-5", 0x8410},
                               {TDisplayFormat::Rgb555, "16 bits 5-5-5", 0x4210},
                               {TDisplayFormat::Rgb888, "24 bits", 0x808080},
                               {TDisplayFormat::Xrgb8888, "32 bits", 0x808080}};

// What the game draws most: the part of a resting piece (side 1, facing
// right) inside its own 54 x 54 tile area, 3 pixels in from each side of its
// 60 x 60 frame, onto cell (4, 5) of the game's back buffer.
const TRect PiecePart{3, 3, 57, 57};
constexpr std::int32_t CellX = 150;
constexpr std::int32_t CellY = 230;
constexpr int PartPixels = 54 * 54;

struct TScene {
    explicit TScene(const TFormatCase& format) {
        DirectDrawTestControl()->ChangeDisplayMode(format.Format);
        Display.CreateWindowedDisplay(&Window, 404, 434);
        Display.ClearBackBuffer(format.Grey);
        GetObjectA(Sheet.Bitmap(), SheetInfo);
        TDDSurfaceDesc2 description;
        Display.GetBackBufferInterface()->GetSurfaceDesc(&description);
        Sheet.PrepareFor(description.PixelFormat);
    }

    TMemoryWindow Window{{404, 434}, {0, 0}};
    TDisplay Display{&DirectDrawCreateEx};
    // As the game draws it: prepared for the display's format.
    TAlphaSheet Sheet{TBitmapPtr(LoadImageA(GetModuleHandleA(nullptr), "IDB_TUMBO1", IMAGE_BITMAP,
                                            0, 0, LR_CREATEDIBSECTION))};
    TBitmapInfo SheetInfo;
};

// How much of the part is see-through and how much solid: what the blend
// may skip and what it must compute.
void CountAlpha(benchmark::State& state, const TBitmapInfo& sheet) {
    int transparent = 0;
    int opaque = 0;
    for (int y = PiecePart.Top; y < PiecePart.Bottom; ++y)
        for (int x = PiecePart.Left; x < PiecePart.Right; ++x) {
            std::uint32_t word;
            std::memcpy(&word, sheet.Bits + y * sheet.WidthBytes + 4 * x, 4);
            transparent += word == 0;
            opaque += word >> 24 == 255;
        }
    state.counters["transparent"] = double(transparent) / PartPixels;
    state.counters["opaque"] = double(opaque) / PartPixels;
}

void DrawAlphaPiecePart(benchmark::State& state) {
    const TFormatCase& format = Formats[state.range(0)];
    TScene scene(format);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Display.DrawAlpha(CellX, CellY, scene.Sheet, &PiecePart));
    state.SetItemsProcessed(state.iterations() * PartPixels);
    state.SetLabel(format.Name);
    CountAlpha(state, scene.SheetInfo);
}
BENCHMARK(DrawAlphaPiecePart)->DenseRange(0, 3)->ArgName("format");

// The memory-bound limit: the same rectangle locked the same way and its rows
// copied whole from the sheet, without looking at a pixel.
void CopyPiecePart(benchmark::State& state) {
    const TFormatCase& format = Formats[state.range(0)];
    TScene scene(format);
    const TComPtr<IDirectDrawSurface7> backBuffer = scene.Display.GetBackBufferInterface();
    const TRect dest{CellX, CellY, CellX + 54, CellY + 54};
    const std::uint8_t* source =
        scene.SheetInfo.Bits + PiecePart.Top * scene.SheetInfo.WidthBytes + 4 * PiecePart.Left;
    for (auto _ : state) {
        TDDSurfaceDesc2 locked;
        backBuffer->Lock(&dest, &locked, DDLOCK_WAIT);
        const std::size_t rowBytes = 54 * locked.PixelFormat.RGBBitCount / 8;
        auto* row = static_cast<std::uint8_t*>(locked.Surface);
        for (int y = 0; y < 54; ++y, row += locked.Pitch)
            std::memcpy(row, source + y * scene.SheetInfo.WidthBytes, rowBytes);
        backBuffer->Unlock(&dest);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * PartPixels);
    state.SetLabel(format.Name);
}
BENCHMARK(CopyPiecePart)->DenseRange(0, 3)->ArgName("format");

} // namespace
