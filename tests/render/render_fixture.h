#pragma once

#include "display.h"
#include "gdi/bitmap.h"
#include "live_objects_fixture.h"
#include "memory_window.h"
#include "surface.h"
#include "surface_pixel_access.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A zeroed 24- or 32-bit bitmap with rows set from words (32 bits: the word;
// 24 bits: its low three bytes), top row first.
TBitmapPtr MakeBitmap(int width, int height, int bitCount, const std::vector<std::uint32_t>& words);

// A display over an in-memory window whose client area is at screen
// position (100, 50).
class TRenderTest : public TLiveObjectsTest {
protected:
    void ReleaseObjects() override { Display.ReleaseDevice(); }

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
