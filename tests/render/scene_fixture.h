#pragma once

#include "gdi/bitmap.h"
#include "live_objects_fixture.h"
#include "memory_window.h"
#include "scene.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

struct TReport {
    THResult Code = 0;
    std::string Step;
    bool operator==(const TReport&) const = default;
};

inline void PrintTo(const TReport& report, std::ostream* out) {
    *out << std::hex << std::uint32_t(report.Code) << std::dec << " " << report.Step;
}

class TRecordingReporter final : public TErrorReporter {
public:
    void ReportError(THResult code, std::string_view step) override {
        Reports.push_back({code, std::string(step)});
    }
    std::vector<TReport> Reports;
};

// Colours (0xRRGGBB) of a rectangle of the window, row by row.
struct TWindowArea {
    TRect Area;
    std::vector<std::uint32_t> Colors;
    bool operator==(const TWindowArea&) const = default;
};

// A scene of a new default game over an in-memory window.
class TSceneTest : public TLiveObjectsTest {
protected:
    void SetUp() override;
    void ReleaseObjects() override { Scene.ReleaseGraphics(); }

    // InitGraphics must succeed; then one frame draws the whole board.
    void InitAndDrawAll();
    void MarkAllDirty();
    // Draws a frame that must succeed.
    void Draw();
    // Empties a cell of everything but its tile and outline.
    void ClearCell(int x, int y);
    TBoardCell& Cell(int x, int y) { return Game.Board(x, y); }

    TWindowArea Capture(const TRect& area) const;
    TWindowArea CaptureAll() const { return Capture({0, 0, SceneWidth, SceneHeight}); }
    static TRect TileArea(int x, int y);
    // Paints the back buffer's part under area in a colour no picture uses.
    void Scribble(const TRect& area);

    TGame Game;
    TMemoryWindow Window{{SceneWidth, SceneHeight}, {100, 50}};
    TRecordingReporter Reporter;
    TScene Scene{Game, &DirectDrawCreateEx, Reporter};
};

// A bitmap of the program, as loaded from its embedded resources.
TBitmapPtr LoadProgramBitmap(const char* name);
// The colour (0xRRGGBB) of a pixel of a 24-bit bitmap.
std::uint32_t BitmapColor(TBitmap* bitmap, int x, int y);
// The word of a pixel of a 32-bit bitmap.
std::uint32_t BitmapWord(TBitmap* bitmap, int x, int y);
// A premultiplied word blended onto a colour, as the compositor does it.
std::uint32_t Blend(std::uint32_t color, std::uint32_t word);
