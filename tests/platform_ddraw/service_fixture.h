/*
 * Builds on TLiveObjectsTest with helpers that make a DirectDraw object in a chosen display
 * format, set windowed cooperation over Window, and create offscreen, primary and clipped primary
 * surfaces. CreateDirectDraw must run before any surface helper, because they all go through
 * DirectDraw. Tests keep their surfaces in locals, which are gone before TearDown releases
 * DirectDraw and checks the live count.
 */
#pragma once

#include "com_ptr.h"
#include "live_objects_fixture.h"
#include "memory_window.h"
#include "surface_pixel_access.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

// A DirectDraw object in a chosen display format, windowed over an in-memory
// window at screen position (100, 50).
class TServiceTest : public TLiveObjectsTest {
protected:
    // Only DirectDraw is the fixture's; surfaces held elsewhere must be released by their owners.
    void ReleaseObjects() override { DirectDraw.Reset(); }

    // The mode is set before the object is made, so the object and its surfaces take that format.
    // A failed ASSERT here returns only from this helper.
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
        // EXPECT rather than ASSERT, since the helper returns a value; on failure the returned
        // pointer is empty.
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
        // The clipper's local reference goes when this returns, so the primary holds the only one.
        TComPtr<IDirectDrawSurface7> primary = CreatePrimary();
        TComPtr<IDirectDrawClipper> clipper;
        EXPECT_EQ(DirectDraw->CreateClipper(0, clipper.Receive(), nullptr), DD_OK);
        EXPECT_EQ(clipper->SetHWnd(0, &Window), DD_OK);
        EXPECT_EQ(primary->SetClipper(clipper.Get()), DD_OK);
        return primary;
    }

    // A client area of 40 x 30 at screen (100, 50).
    TMemoryWindow Window{{40, 30}, {100, 50}};
    TComPtr<IDirectDraw7> DirectDraw;
};

// Names parameterised cases after their display format.
template <typename TCase>
std::string FormatCaseName(const ::testing::TestParamInfo<TCase>& info) {
    // The display format's name becomes the test name.
    return DisplayFormatName(info.param.Format);
}
