#include "gdi/bitmap.h"
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "test_target.h"

#include <gtest/gtest.h>

// A bitmap selected into a memory context must outlive the selection: the
// context draws into its pixels.
TEST(MemoryContexts, DrawIntoTheSelectedBitmapAndHandItBack) {
    TBitmap* first = CreateBitmap(2, 2, 24);
    TBitmap* second = CreateBitmap(2, 2, 32);
    TDeviceContext* dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID); // nothing selected yet
    EXPECT_EQ(SelectObject(dc, first), nullptr);
    EXPECT_EQ(SetPixel(dc, 1, 1, Rgb(1, 2, 3)), Rgb(1, 2, 3));
    EXPECT_FALSE(DeleteObject(first)); // still selected
    EXPECT_EQ(SelectObject(dc, second), first);
    EXPECT_EQ(GetPixel(dc, 1, 1), 0u);
    EXPECT_TRUE(DeleteObject(first)); // no longer selected
    EXPECT_TRUE(DeleteDC(dc));        // releases second
    EXPECT_TRUE(DeleteObject(second));
}

TEST(MemoryContexts, TakeABitmapOnlyIfNoOtherContextHasIt) {
    TBitmapPtr bitmap(CreateBitmap(2, 2, 24));
    TDeviceContext* a = CreateCompatibleDC(nullptr);
    TDeviceContext* b = CreateCompatibleDC(nullptr);
    SelectObject(a, bitmap.get());
    EXPECT_EQ(SelectObject(b, bitmap.get()), nullptr);
    EXPECT_EQ(GetPixel(b, 0, 0), CLR_INVALID);
    EXPECT_EQ(SelectObject(a, bitmap.get()), bitmap.get()); // again into its own: fine
    DeleteDC(a);
    DeleteDC(b);
}

// Contexts over surface memory belong to the surface service, which makes
// them with new and deletes them itself.
TEST(SurfaceContexts, DrawWithDefaultsAndRefuseBitmapsAndDeleteDC) {
    TTestTarget target(4, 1, {24, 0xFF0000, 0x00FF00, 0x0000FF});
    target.FillRaw(0xFFFFFF);
    MoveToEx(&target.Dc, 0, 0);
    EXPECT_TRUE(LineTo(&target.Dc, 2, 0)); // default pen: solid black, one pixel
    EXPECT_EQ(GetPixel(&target.Dc, 0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(GetPixel(&target.Dc, 2, 0), Rgb(255, 255, 255));
    TBitmapPtr bitmap(CreateBitmap(1, 1, 24));
    EXPECT_EQ(SelectObject(&target.Dc, bitmap.get()), nullptr);
    EXPECT_EQ(GetPixel(&target.Dc, 0, 0), Rgb(0, 0, 0));
    EXPECT_FALSE(DeleteDC(&target.Dc));
}

TEST(ContextState, SettersAnswerThePreviousValue) {
    TDeviceContext dc;
    EXPECT_EQ(SetTextColor(&dc, Rgb(1, 2, 3)), Rgb(0, 0, 0));
    EXPECT_EQ(SetTextColor(&dc, 0), Rgb(1, 2, 3));
    EXPECT_EQ(SetBkColor(&dc, 0), Rgb(255, 255, 255));
    EXPECT_EQ(SetBkMode(&dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkMode(&dc, OPAQUE), TRANSPARENT);
    const TPen red = CreatePen(PS_SOLID, 3, Rgb(255, 0, 0));
    EXPECT_EQ(SelectObject(&dc, red).Width, 1);
    EXPECT_EQ(SelectObject(&dc, TPen{}).Color, Rgb(255, 0, 0));
    TFont font;
    font.Height = -11;
    EXPECT_EQ(SelectObject(&dc, font).Height, 0);
    EXPECT_EQ(SelectObject(&dc, TFont{}).Height, -11);
    EXPECT_EQ(SetTextColor(nullptr, 0), CLR_INVALID);
    EXPECT_FALSE(MoveToEx(nullptr, 0, 0));
}
