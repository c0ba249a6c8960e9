#pragma once

#include "com_ptr.h"
#include "direct_draw_test_control.h"
#include "memory_window.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

inline std::uint32_t ReadPixel(const std::uint8_t* pixel, int bytesPerPixel) {
    std::uint32_t value = 0;
    for (int i = bytesPerPixel - 1; i >= 0; --i)
        value = (value << 8) | pixel[i];
    return value;
}

inline void WritePixel(std::uint8_t* pixel, int bytesPerPixel, std::uint32_t value) {
    for (int i = 0; i < bytesPerPixel; ++i, value >>= 8)
        pixel[i] = static_cast<std::uint8_t>(value);
}

// A DirectDraw object in a chosen display format, windowed over an in-memory
// window at screen position (100, 50). Every test ends with no object of the
// service left alive: a leak or an early free shows as a count above or
// below zero, and the sanitizer build catches a double free.
class TServiceTest : public ::testing::Test {
protected:
    static IDirectDrawTestControl& Control() { return *DirectDrawTestControl(); }

    void SetUp() override {
        Control().Reset();
        ASSERT_EQ(Control().LiveObjectCount(), 0);
    }
    void TearDown() override {
        DirectDraw.Reset();
        EXPECT_EQ(Control().LiveObjectCount(), 0);
        Control().Reset();
    }

    void CreateDirectDraw(TDisplayFormat format = TDisplayFormat::Xrgb8888) {
        Control().ChangeDisplayMode(format);
        ASSERT_EQ(CreateDirectDraw7(&DirectDrawCreateEx, DirectDraw), DD_OK);
        ASSERT_EQ(DirectDraw->SetCooperativeLevel(&Window, DDSCL_NORMAL), DD_OK);
    }

    TComPtr<IDirectDrawSurface7> CreateOffscreen(std::uint32_t width, std::uint32_t height) {
        TDDSurfaceDesc2 description;
        description.Flags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
        description.Caps.Caps = DDSCAPS_OFFSCREENPLAIN;
        description.Width = width;
        description.Height = height;
        TComPtr<IDirectDrawSurface7> surface;
        EXPECT_EQ(DirectDraw->CreateSurface(&description, surface.Receive(), nullptr), DD_OK);
        return surface;
    }

    TComPtr<IDirectDrawSurface7> CreatePrimary() {
        TDDSurfaceDesc2 description;
        description.Flags = DDSD_CAPS;
        description.Caps.Caps = DDSCAPS_PRIMARYSURFACE;
        TComPtr<IDirectDrawSurface7> surface;
        EXPECT_EQ(DirectDraw->CreateSurface(&description, surface.Receive(), nullptr), DD_OK);
        return surface;
    }

    // The primary surface, clipped to Window as a windowed display has it.
    TComPtr<IDirectDrawSurface7> CreateClippedPrimary() {
        TComPtr<IDirectDrawSurface7> primary = CreatePrimary();
        TComPtr<IDirectDrawClipper> clipper;
        EXPECT_EQ(DirectDraw->CreateClipper(0, clipper.Receive(), nullptr), DD_OK);
        EXPECT_EQ(clipper->SetHWnd(0, &Window), DD_OK);
        EXPECT_EQ(primary->SetClipper(clipper.Get()), DD_OK);
        return primary;
    }

    static std::uint32_t ReadAt(IDirectDrawSurface7* surface, int x, int y) {
        TDDSurfaceDesc2 description;
        const TRect pixel{x, y, x + 1, y + 1};
        EXPECT_EQ(surface->Lock(&pixel, &description, DDLOCK_WAIT), DD_OK);
        const std::uint32_t value =
            ReadPixel(static_cast<std::uint8_t*>(description.Surface),
                      static_cast<int>(description.PixelFormat.RGBBitCount / 8));
        EXPECT_EQ(surface->Unlock(&pixel), DD_OK);
        return value;
    }

    static void WriteAt(IDirectDrawSurface7* surface, int x, int y, std::uint32_t value) {
        TDDSurfaceDesc2 description;
        const TRect pixel{x, y, x + 1, y + 1};
        ASSERT_EQ(surface->Lock(&pixel, &description, DDLOCK_WAIT), DD_OK);
        WritePixel(static_cast<std::uint8_t*>(description.Surface),
                   static_cast<int>(description.PixelFormat.RGBBitCount / 8), value);
        ASSERT_EQ(surface->Unlock(&pixel), DD_OK);
    }

    static void Fill(IDirectDrawSurface7* surface, const TRect* rect, std::uint32_t value) {
        TDDBltFx effects;
        effects.FillColor = value;
        ASSERT_EQ(surface->Blt(rect, nullptr, nullptr, DDBLT_COLORFILL, &effects), DD_OK);
    }

    TMemoryWindow Window{{40, 30}, {100, 50}};
    TComPtr<IDirectDraw7> DirectDraw;
};

// Names parameterised cases after their display format.
template <typename TCase>
std::string FormatCaseName(const ::testing::TestParamInfo<TCase>& info) {
    return DisplayFormatName(info.param.Format);
}
