#pragma once

#include "direct_draw_test_control.h"
#include "display.h"
#include "gdi/bitmap.h"
#include "memory_window.h"
#include "surface.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Raw pixel values of a surface, row by row.
struct TPixelGrid {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Values;

    std::uint32_t At(int x, int y) const { return Values.at(std::size_t(y * Width + x)); }
    bool operator==(const TPixelGrid&) const = default;
};

TPixelGrid ReadPixels(IDirectDrawSurface7* surface);
std::uint32_t ReadPixel(IDirectDrawSurface7* surface, int x, int y);
void WritePixel(IDirectDrawSurface7* surface, int x, int y, std::uint32_t value);
void FillSurface(IDirectDrawSurface7* surface, std::uint32_t value);

// A zeroed 24- or 32-bit bitmap with rows set from words (32 bits: the word;
// 24 bits: its low three bytes), top row first.
TBitmapPtr MakeBitmap(int width, int height, int bitCount, const std::vector<std::uint32_t>& words);

// A display over an in-memory window whose client area is at screen
// position (100, 50). Every test ends with no object of the surface service
// alive, so a leaked or doubly released reference shows.
class TRenderTest : public ::testing::Test {
protected:
    static IDirectDrawTestControl& Control() { return *DirectDrawTestControl(); }

    void SetUp() override {
        Control().Reset();
        ASSERT_EQ(Control().LiveObjectCount(), 0);
    }
    void TearDown() override {
        Display.ReleaseDevice();
        EXPECT_EQ(Control().LiveObjectCount(), 0);
        Control().Reset();
    }

    void CreateDisplay(TDisplayFormat format, int width, int height) {
        Control().ChangeDisplayMode(format);
        ASSERT_EQ(Display.CreateWindowedDisplay(&Window, width, height), S_OK);
    }
    IDirectDrawSurface7* BackBuffer() { return Display.GetBackBufferInterface().Get(); }

    // An off-screen surface of the display's format, not filled.
    std::unique_ptr<TSurface> MakeSurface(int width, int height);

    TMemoryWindow Window{{300, 200}, {100, 50}};
    TDisplay Display{&DirectDrawCreateEx};
};
