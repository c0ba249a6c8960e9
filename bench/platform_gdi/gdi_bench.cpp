#include "gdi/bitmap.h"
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "gdi/fonts.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Surface memory of one format, as the surface service lends it.
struct TSurfaceMemory {
    TSurfaceMemory(int width, int height, TPixelFormat format)
        : Bytes(std::size_t(width * int(format.BitCount / 8) * height)) {
        Dc.Target = {Bytes.data(), width, height, width * int(format.BitCount / 8), format};
    }
    std::vector<std::uint8_t> Bytes;
    TDeviceContext Dc;
};

const TPixelFormat Formats[] = {{16, 0xF800, 0x07E0, 0x001F},
                                {24, 0xFF0000, 0x00FF00, 0x0000FF},
                                {32, 0xFF0000, 0x00FF00, 0x0000FF}};

TPixelFormat FormatOf(const benchmark::State& state) {
    return Formats[state.range(0)];
}

void LoadPieceSheet(benchmark::State& state) {
    for (auto _ : state) {
        const TBitmapPtr sheet(
            LoadImageA(GetModuleHandleA(nullptr), "IDB_TUMBO4", IMAGE_BITMAP, 0, 0, 0));
        benchmark::DoNotOptimize(sheet.get());
    }
}
BENCHMARK(LoadPieceSheet);

// What filling a surface from a bitmap costs: IDB_CELLS (24-bit) copied one
// to one; the 24-bit surface takes whole rows, the others convert pixels.
void CopyTilesToSurface(benchmark::State& state) {
    const TBitmapPtr tiles(
        LoadImageA(GetModuleHandleA(nullptr), "IDB_CELLS", IMAGE_BITMAP, 0, 0, 0));
    TDeviceContext* source = CreateCompatibleDC(nullptr);
    SelectObject(source, tiles.get());
    TSurfaceMemory surface(162, 162, FormatOf(state));
    for (auto _ : state)
        StretchBlt(&surface.Dc, 0, 0, 162, 162, source, 0, 0, 162, 162, SRCCOPY);
    DeleteDC(source);
    state.SetItemsProcessed(state.iterations() * 162 * 162);
}
BENCHMARK(CopyTilesToSurface)->DenseRange(0, 2)->ArgName("format");

// The status strip as a frame draws it: fill, two lines, three texts.
void DrawStatusStrip(benchmark::State& state) {
    TSurfaceMemory surface(404, 434, FormatOf(state));
    TDeviceContext* dc = &surface.Dc;
    SelectObject(dc, CreateFontA(PointsToFontHeight(8), FW_BOLD, "Comic Sans MS"));
    SetBkMode(dc, TRANSPARENT);
    for (auto _ : state) {
        FillRect(dc, 0, 0, 404, 30, GetSysColorBrush(COLOR_BTNFACE));
        SelectObject(dc, CreatePen(PS_SOLID, 1, Rgb(128, 128, 128)));
        MoveToEx(dc, 0, 0);
        LineTo(dc, 404, 0);
        SelectObject(dc, CreatePen(PS_SOLID, 1, Rgb(255, 255, 255)));
        MoveToEx(dc, 0, 1);
        LineTo(dc, 404, 1);
        TextOutA(dc, 10, 5, "Ход: 12");
        TextOutA(dc, 80, 5, "Доп. ход: 3");
        TextOutA(dc, 190, 5, "ВЫ ПРОИГРАЛИ! ИГРА ОКОНЧЕНА!");
    }
}
BENCHMARK(DrawStatusStrip)->DenseRange(0, 2)->ArgName("format");

} // namespace
