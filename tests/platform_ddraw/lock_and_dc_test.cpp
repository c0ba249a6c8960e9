/*
 * Tests how the surface service checks Lock, Unlock, GetDC and ReleaseDC, and how a lock or a
 * device context keeps a surface busy. Each test gets its surfaces from the TServiceTest helpers.
 * A lock and a context each refuse the other, a second of their own kind, and use of the surface
 * as a blit source, until they are undone. The fixture's end-of-test live object count is what
 * catches leaks when a surface is freed while still busy.
 */
#include "service_fixture.h"

using TLocksAndContexts = TServiceTest;

TEST_F(TLocksAndContexts, LockRefusesBadArgumentsAndASecondLock) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> surface = CreateOffscreen(10, 10);
    TDDSurfaceDesc2 description;
    TDDSurfaceDesc2 shortDescription;
    // A Size that does not match the structure makes the description unusable for Lock.
    shortDescription.Size = 100;
    // On the 10 x 10 surface, outside's right edge of 11 passes the width, and empty has left
    // equal to right, so it has no width.
    const TRect outside{5, 5, 11, 6};
    const TRect empty{5, 5, 5, 6};
    EXPECT_EQ(surface->Lock(nullptr, nullptr, DDLOCK_WAIT), DDERR_INVALIDPARAMS);
    EXPECT_EQ(surface->Lock(nullptr, &shortDescription, DDLOCK_WAIT), DDERR_INVALIDPARAMS);
    EXPECT_EQ(surface->Lock(nullptr, &description, 0x8000000), DDERR_INVALIDPARAMS);
    EXPECT_EQ(surface->Lock(&outside, &description, DDLOCK_WAIT), DDERR_INVALIDRECT);
    EXPECT_EQ(surface->Lock(&empty, &description, DDLOCK_WAIT), DDERR_INVALIDRECT);
    EXPECT_EQ(surface->Unlock(nullptr), DDERR_NOTLOCKED);

    const TRect rect{1, 1, 3, 3};
    ASSERT_EQ(surface->Lock(&rect, &description, DDLOCK_WAIT), DD_OK);
    // While the rect lock is held, every other access below is refused, and Unlock succeeds only
    // for the locked rectangle.
    EXPECT_EQ(surface->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_SURFACEBUSY);
    TDeviceContext* context = nullptr;
    EXPECT_EQ(surface->GetDC(&context), DDERR_SURFACEBUSY);
    TComPtr<IDirectDrawSurface7> other = CreateOffscreen(10, 10);
    EXPECT_EQ(other->BltFast(0, 0, surface.Get(), nullptr, 0), DDERR_SURFACEBUSY);
    const TRect elsewhere{0, 0, 2, 2};
    // Unlock with a rectangle must name exactly the one that was locked; the refusal leaves the
    // lock in place, as the next Unlock shows.
    EXPECT_EQ(surface->Unlock(&elsewhere), DDERR_INVALIDRECT);
    EXPECT_EQ(surface->Unlock(&rect), DD_OK);
    EXPECT_EQ(surface->Unlock(&rect), DDERR_NOTLOCKED);
}

TEST_F(TLocksAndContexts, ADeviceContextDrawsIntoTheSurfacePixelsInItsFormat) {
    CreateDirectDraw(TDisplayFormat::Rgb565);
    TComPtr<IDirectDrawSurface7> surface = CreateOffscreen(7, 3);
    TDeviceContext* context = nullptr;
    ASSERT_EQ(surface->GetDC(&context), DD_OK);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->Target.Width, 7);
    EXPECT_EQ(context->Target.Height, 3);
    EXPECT_EQ(context->Target.Format.BitCount, 16u);
    EXPECT_EQ(context->Target.Format.RedMask, 0xF800u);
    EXPECT_EQ(context->Target.Format.GreenMask, 0x07E0u);
    EXPECT_EQ(context->Target.Format.BlueMask, 0x001Fu);
    // Pixel (6, 2) at 16 bits: skip two rows of Pitch bytes, then six pixels of two bytes each.
    std::uint8_t* const pixel = context->Target.Bits + 2 * context->Target.Pitch + 6 * 2;
    pixel[0] = 0xEF; // 0xBEEF, little-endian
    pixel[1] = 0xBE;

    TDDSurfaceDesc2 description;
    EXPECT_EQ(surface->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_SURFACEBUSY);
    TDeviceContext* second = nullptr;
    EXPECT_EQ(surface->GetDC(&second), DDERR_DCALREADYCREATED);
    EXPECT_EQ(second, nullptr);
    // A context this surface never handed out must be refused just like a null one.
    TDeviceContext stranger;
    EXPECT_EQ(surface->ReleaseDC(&stranger), DDERR_INVALIDPARAMS);
    EXPECT_EQ(surface->ReleaseDC(nullptr), DDERR_INVALIDPARAMS);
    ASSERT_EQ(surface->ReleaseDC(context), DD_OK);
    EXPECT_EQ(surface->ReleaseDC(context), DDERR_NODC);
    // The bytes written through the context are seen as the surface's pixel once the context is
    // released.
    EXPECT_EQ(ReadPixel(surface.Get(), 6, 2), 0xBEEFu);
}

// Nothing is released here on purpose: the locals are destroyed while one surface is still locked
// and the other still has its context out, and the fixture's zero live count proves both were
// freed.
TEST_F(TLocksAndContexts, ASurfaceFreedWhileLockedOrWithItsContextOutLeaksNothing) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> withContext = CreateOffscreen(4, 4);
    TDeviceContext* context = nullptr;
    ASSERT_EQ(withContext->GetDC(&context), DD_OK);
    TComPtr<IDirectDrawSurface7> locked = CreateOffscreen(4, 4);
    TDDSurfaceDesc2 description;
    ASSERT_EQ(locked->Lock(nullptr, &description, DDLOCK_WAIT), DD_OK);
}

TEST_F(TLocksAndContexts, ThePrimarySurfaceHasNoPixelsToLockOrDrawOn) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreatePrimary();
    TDDSurfaceDesc2 description;
    EXPECT_EQ(primary->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_UNSUPPORTED);
    TDeviceContext* context = nullptr;
    EXPECT_EQ(primary->GetDC(&context), DDERR_UNSUPPORTED);
    ASSERT_EQ(primary->GetSurfaceDesc(&description), DD_OK);
    EXPECT_TRUE(description.Caps.Caps & DDSCAPS_PRIMARYSURFACE);
    // The default display format is Xrgb8888, so the primary reports 32 bits.
    EXPECT_EQ(description.PixelFormat.RGBBitCount, 32u);
}
