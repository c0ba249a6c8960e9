/*
 * Implements the scene fixture's helpers and the bitmap helpers shared by the render tests. SetUp
 * starts a new default game, InitAndDrawAll needs graphics before its first frame, and Capture
 * turns window pixels into comparable TWindowArea rows. Scribble paints the back buffer 0xFF00FF,
 * so pixels a frame did not redraw stay magenta.
 */
#include "scene_fixture.h"

#include "alpha_blend.h"

void TSceneTest::SetUp() {
    TLiveObjectsTest::SetUp();
    Game.NewGame();
}

void TSceneTest::InitAndDrawAll() {
    ASSERT_EQ(Scene.InitGraphics(&Window), S_OK);
    Draw();
}

void TSceneTest::MarkAllDirty() {
    for (TBoardCell& cell : Game.Board.Cells)
        cell.Dirty = true;
}

void TSceneTest::Draw() {
    ASSERT_EQ(Scene.DrawFrame(), DD_OK);
}

void TSceneTest::ClearCell(int x, int y) {
    TBoardCell& cell = Cell(x, y);
    cell.Owner = 0;
    cell.Pose = 0;
    cell.Facing = 0;
    cell.ShiftX = 0;
    cell.ShiftY = 0;
    cell.Blink = 0;
    cell.PathMark = 0;
    // Marked dirty so that the next frame redraws the emptied cell.
    cell.Dirty = true;
}

TWindowArea TSceneTest::Capture(const TRect& area) const {
    TWindowArea captured{area, {}};
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            captured.Colors.push_back(Window.Pixel(x, y) & 0xFFFFFF);
    return captured;
}

TRect TSceneTest::TileArea(int x, int y) {
    const TPixelPoint origin = CellOrigin(x, y);
    return {origin.X, origin.Y, origin.X + TileSize, origin.Y + TileSize};
}

void TSceneTest::Scribble(const TRect& area) {
    TDDBltFx effects;
    effects.FillColor = 0x00FF00FF;
    // Copied because Blt takes a non-const rectangle.
    TRect rect = area;
    ASSERT_EQ(Scene.GetDisplay()->GetBackBufferInterface()->Blt(&rect, nullptr, nullptr,
                                                                DDBLT_COLORFILL, &effects),
              DD_OK);
}

TBitmapPtr LoadProgramBitmap(const char* name) {
    TBitmapPtr bitmap(
        LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // EXPECT rather than ASSERT, so a missing resource fails the test but still hands back the
    // empty pointer.
    EXPECT_TRUE(bitmap) << name;
    return bitmap;
}

std::uint32_t BitmapColor(TBitmap* bitmap, int x, int y) {
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap, info));
    // Pixels are 3 bytes in blue, green, red order, and rows are WidthBytes apart. Bytes 0x10,
    // 0x20, 0x30 give 0x302010.
    const std::uint8_t* pixel = info.Bits + y * info.WidthBytes + x * 3;
    return std::uint32_t(pixel[0]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[2]) << 16;
}

std::uint32_t BitmapWord(TBitmap* bitmap, int x, int y) {
    TBitmapInfo info;
    EXPECT_TRUE(GetObjectA(bitmap, info));
    const std::uint8_t* pixel = info.Bits + y * info.WidthBytes + x * 4;
    return std::uint32_t(pixel[0]) | std::uint32_t(pixel[1]) << 8 | std::uint32_t(pixel[2]) << 16 |
           std::uint32_t(pixel[3]) << 24;
}

std::uint32_t Blend(std::uint32_t color, std::uint32_t word) {
    const TDDPixelFormat format = RgbPixelFormat(32, 0xFF0000, 0xFF00, 0xFF);
    TAlphaBlend blend;
    // Source and destination are the single words themselves, with pitch 4, so the blend writes
    // its result into color in place.
    blend.Source = reinterpret_cast<const std::uint8_t*>(&word);
    blend.SourcePitch = 4;
    blend.Dest = reinterpret_cast<std::uint8_t*>(&color);
    blend.DestPitch = 4;
    blend.Width = 1;
    blend.Height = 1;
    EXPECT_TRUE(BlendPremultiplied(blend, format));
    return color & 0xFFFFFF;
}
