/*
 * Tests that surfaces become lost on a display mode change and that Restore or RestoreAllSurfaces
 * bring them back only in a matching pixel format. It also covers the control's fault injection:
 * FailCall makes one chosen call of an operation return a chosen code without doing anything.
 * CallCount counts every call of an operation, failed or not, and BusySurfaceCount counts surfaces
 * that are locked or have a context out. Reset clears these counts.
 */
#include "service_fixture.h"

using TLossAndFaults = TServiceTest;

TEST_F(TLossAndFaults, AModeChangeLosesEverySurfaceUntilItIsRestored) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreateClippedPrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(8, 8);
    TComPtr<IDirectDrawSurface7> tiles = CreateOffscreen(8, 8);
    const TDDColorKey key{5, 5};
    ASSERT_EQ(tiles->SetColorKey(DDCKEY_SRCBLT, &key), DD_OK);
    // The display is already Xrgb8888, so this mode change keeps the format and still loses every
    // surface.
    Control().ChangeDisplayMode(TDisplayFormat::Xrgb8888);

    TDDSurfaceDesc2 description;
    TDeviceContext* context = nullptr;
    TDDBltFx effects;
    EXPECT_EQ(back->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_SURFACELOST);
    EXPECT_EQ(back->GetDC(&context), DDERR_SURFACELOST);
    EXPECT_EQ(back->BltFast(0, 0, tiles.Get(), nullptr, DDBLTFAST_WAIT), DDERR_SURFACELOST);
    EXPECT_EQ(back->Blt(nullptr, nullptr, nullptr, DDBLT_COLORFILL, &effects), DDERR_SURFACELOST);
    // The primary and back are both lost here, so the blit is refused.
    EXPECT_EQ(primary->Blt(nullptr, back.Get(), nullptr, DDBLT_WAIT, nullptr), DDERR_SURFACELOST);

    EXPECT_EQ(primary->Restore(), DD_OK);
    EXPECT_EQ(back->Restore(), DD_OK);
    // Restoring just the two surfaces in the blit is enough for it; tiles is still lost, so the
    // next BltFast fails.
    EXPECT_EQ(primary->Blt(nullptr, back.Get(), nullptr, DDBLT_WAIT, nullptr), DD_OK);
    EXPECT_EQ(back->BltFast(0, 0, tiles.Get(), nullptr, DDBLTFAST_WAIT), DDERR_SURFACELOST);
    EXPECT_EQ(DirectDraw->RestoreAllSurfaces(), DD_OK);
    // BltFast with DDBLTFAST_SRCCOLORKEY works because the key set before the loss is still there.
    EXPECT_EQ(back->BltFast(0, 0, tiles.Get(), nullptr, DDBLTFAST_SRCCOLORKEY), DD_OK)
        << "the colour key outlives the loss";
}

TEST_F(TLossAndFaults, SurfacesOfAnotherPixelFormatCannotBeRestoredButNewOnesCanBeMade) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> primary = CreatePrimary();
    TComPtr<IDirectDrawSurface7> back = CreateOffscreen(8, 8);
    Control().ChangeDisplayMode(TDisplayFormat::Rgb565);
    // Back was made in Xrgb8888 and the display is now Rgb565, so it cannot be restored and stays
    // lost, as the Lock below shows.
    EXPECT_EQ(back->Restore(), DDERR_WRONGMODE);
    EXPECT_EQ(DirectDraw->RestoreAllSurfaces(), DDERR_WRONGMODE);
    EXPECT_EQ(primary->Restore(), DD_OK) << "the primary always shows the current mode";
    TDDSurfaceDesc2 description;
    EXPECT_EQ(back->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_SURFACELOST);
    TComPtr<IDirectDrawSurface7> fresh = CreateOffscreen(8, 8);
    ASSERT_EQ(fresh->Lock(nullptr, &description, DDLOCK_WAIT), DD_OK);
    // A surface made after the change takes the current 16-bit format.
    EXPECT_EQ(description.PixelFormat.RGBBitCount, 16u);
    EXPECT_EQ(fresh->Unlock(nullptr), DD_OK);
}

TEST_F(TLossAndFaults, TheNthCallOfAnOperationFailsWithTheChosenCodeOnlyOnce) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> source = CreateOffscreen(4, 4);
    TComPtr<IDirectDrawSurface7> dest = CreateOffscreen(4, 4);
    // The count runs from this FailCall: the first BltFast below succeeds, the second fails, and
    // the third succeeds again.
    Control().FailCall(TDirectDrawOperation::BltFast, 2, DDERR_WASSTILLDRAWING);
    EXPECT_EQ(dest->BltFast(0, 0, source.Get(), nullptr, 0), DD_OK);
    EXPECT_EQ(dest->BltFast(0, 0, source.Get(), nullptr, 0), DDERR_WASSTILLDRAWING);
    EXPECT_EQ(dest->BltFast(0, 0, source.Get(), nullptr, 0), DD_OK);

    // CreateSurface already ran twice for the offscreen surfaces, yet 1 fails the very next call,
    // so earlier calls do not count.
    Control().FailCall(TDirectDrawOperation::CreateSurface, 1, DDERR_OUTOFMEMORY);
    TDDSurfaceDesc2 description;
    description.Flags = DDSD_CAPS;
    description.Caps.Caps = DDSCAPS_PRIMARYSURFACE;
    // The out pointer is set to a non-null value first, so the check below proves that a failed
    // call clears it.
    IDirectDrawSurface7* surface = reinterpret_cast<IDirectDrawSurface7*>(1);
    EXPECT_EQ(DirectDraw->CreateSurface(&description, &surface, nullptr), DDERR_OUTOFMEMORY);
    EXPECT_EQ(surface, nullptr);

    Control().FailCall(TDirectDrawOperation::DirectDrawCreateEx, 1, E_FAIL);
    TComPtr<IDirectDraw7> second;
    EXPECT_EQ(CreateDirectDraw7(&DirectDrawCreateEx, second), E_FAIL);
    EXPECT_FALSE(second);

    Control().FailCall(TDirectDrawOperation::Lock, 1, DDERR_SURFACEBUSY);
    EXPECT_EQ(source->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_SURFACEBUSY);
    // The injected failure did not lock the surface, so Unlock finds nothing to undo.
    EXPECT_EQ(source->Unlock(nullptr), DDERR_NOTLOCKED) << "a failed call does nothing";
}

TEST_F(TLossAndFaults, CountsCallsFailedOrNotAndSurfacesLockedOrHoldingAContext) {
    CreateDirectDraw();
    TComPtr<IDirectDrawSurface7> locked = CreateOffscreen(4, 4);
    TComPtr<IDirectDrawSurface7> drawn = CreateOffscreen(4, 4);
    Control().FailCall(TDirectDrawOperation::Lock, 1, DDERR_SURFACEBUSY);
    TDDSurfaceDesc2 description;
    EXPECT_EQ(locked->Lock(nullptr, &description, DDLOCK_WAIT), DDERR_SURFACEBUSY);
    // The failed Lock leaves the surface free, but it still counts as a call of Lock.
    EXPECT_EQ(Control().BusySurfaceCount(), 0);
    ASSERT_EQ(locked->Lock(nullptr, &description, DDLOCK_WAIT), DD_OK);
    TDeviceContext* context = nullptr;
    ASSERT_EQ(drawn->GetDC(&context), DD_OK);
    // Two busy surfaces: one locked, one with its context out.
    EXPECT_EQ(Control().BusySurfaceCount(), 2);
    // Two Lock calls counted: the injected failure and the success.
    EXPECT_EQ(Control().CallCount(TDirectDrawOperation::Lock), 2);
    EXPECT_EQ(Control().CallCount(TDirectDrawOperation::GetDC), 1);
    EXPECT_EQ(Control().CallCount(TDirectDrawOperation::Unlock), 0);

    EXPECT_EQ(locked->Unlock(nullptr), DD_OK);
    EXPECT_EQ(drawn->ReleaseDC(context), DD_OK);
    EXPECT_EQ(Control().BusySurfaceCount(), 0);
    Control().Reset();
    // Reset sets the call counts back to zero.
    EXPECT_EQ(Control().CallCount(TDirectDrawOperation::Lock), 0);
}
