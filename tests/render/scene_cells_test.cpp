/*
 * Tests how the scene paints board cells into the window. Most tests change fields of the inner
 * cell (FreeX, FreeY), set Dirty flags and call Draw. They then compare window pixels with colours
 * read from the program's bitmaps: tiles from IDB_CELLS, border and path overlays from IDB_CELLSI,
 * pieces from the IDB_TUMBO sheet for each pose, and eyes from IDB_EYE. The redraw tests scribble
 * over parts of the window, redraw chosen cells and compare the result with a capture of a full
 * draw. This shows that only dirty cells repaint, and that a piece reaching into a neighbouring
 * tile area comes back when either cell is redrawn.
 */
#include "scene_fixture.h"

#include <algorithm>

namespace {

// An inner cell far from both homes in a new default game.
constexpr int FreeX = 4;
constexpr int FreeY = 5;

class TSceneCells : public TSceneTest {
protected:
    void SetUp() override {
        TSceneTest::SetUp();
        Tiles = LoadProgramBitmap("IDB_CELLS");
        Marks = LoadProgramBitmap("IDB_CELLSI");
    }

    // The colour tile kind shows at (i, j) of its 54 by 54 picture.
    std::uint32_t TileColor(int kind, int i, int j) {
        // The tile sheet is three tiles wide and kinds count from 1. For kind 5, (5-1)%3 = 1 and
        // (5-1)/3 = 1, so its tile starts at (TileSize, TileSize).
        return BitmapColor(Tiles.get(), (kind - 1) % 3 * TileSize + i,
                           (kind - 1) / 3 * TileSize + j);
    }

    // The cell's own part of its tile area, which no later cell overdraws.
    void ExpectTile(int x, int y, int kind) {
        const TPixelPoint origin = CellOrigin(x, y);
        // The window's top byte is masked off so that only the 24-bit colour is compared. The
        // ASSERT ends this helper at the first wrong pixel instead of reporting every pixel of a
        // bad tile.
        for (int j = 0; j < CellPitch; ++j)
            for (int i = 0; i < CellPitch; ++i)
                ASSERT_EQ(Window.Pixel(origin.X + i, origin.Y + j) & 0xFFFFFF,
                          TileColor(kind, i, j))
                    << "cell " << x << "," << y << " pixel " << i << "," << j;
    }

    TBitmapPtr Tiles;
    TBitmapPtr Marks;
};

TEST_F(TSceneCells, FirstFrameDrawsEveryTileAndClearsTheDirtyFlags) {
    ASSERT_EQ(Scene.InitGraphics(&Window), S_OK);
    // Every cell must start dirty after InitGraphics, since the first Draw is expected to paint
    // every tile.
    EXPECT_TRUE(std::all_of(Game.Board.Cells.begin(), Game.Board.Cells.end(),
                            [](const TBoardCell& cell) { return cell.Dirty; }));
    Draw();

    EXPECT_TRUE(std::none_of(Game.Board.Cells.begin(), Game.Board.Cells.end(),
                             [](const TBoardCell& cell) { return cell.Dirty; }));
    // Five cells with different tile kinds are checked, so a tile taken from the wrong sheet
    // position fails.
    ExpectTile(FreeX, FreeY, 5);
    ExpectTile(8, 1, 3);
    ExpectTile(1, 5, 4);
    ExpectTile(4, 8, 8);
    ExpectTile(8, 5, 6);
    EXPECT_TRUE(Reporter.Reports.empty());
}

TEST_F(TSceneCells, RedrawsOnlyTheDirtyCellsTileAreas) {
    InitAndDrawAll();
    const TWindowArea drawn = Capture(TileArea(FreeX, FreeY));
    // With the status flag cleared and no dirty cells, the next Draw should paint nothing, so the
    // scribble colour 0xFF00FF must survive.
    Game.StatusDirty = false;
    Scribble({0, 0, SceneWidth, SceneHeight});

    Draw();
    EXPECT_EQ(Window.Pixel(0, 0) & 0xFFFFFF, 0xFF00FF) << "a frame without dirty cells";
    EXPECT_EQ(Window.Pixel(200, 200) & 0xFFFFFF, 0xFF00FF);

    // One dirty cell must bring back exactly its captured tile area and leave the scribble on
    // every other pixel of the scene.
    Cell(FreeX, FreeY).Dirty = true;
    Draw();
    EXPECT_EQ(Capture(TileArea(FreeX, FreeY)), drawn);
    const TRect area = TileArea(FreeX, FreeY);
    for (int y = 0; y < SceneHeight; ++y)
        for (int x = 0; x < SceneWidth; ++x) {
            const bool inside =
                x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom;
            if (!inside) {
                ASSERT_EQ(Window.Pixel(x, y) & 0xFFFFFF, 0xFF00FF) << x << "," << y;
            }
        }
    // Draw clears the flag of the cell it repainted.
    EXPECT_FALSE(Cell(FreeX, FreeY).Dirty);
}

struct TMarkCase {
    const char* Name;
    int HomeBorder;
    int PathMark;
    int Column; // of the overlay sheet; -1 for no overlay
    int Row;
};

class TCellOverlay : public TSceneCells, public ::testing::WithParamInterface<TMarkCase> {};

// TCellOverlay also builds on TSceneCells, so its SetUp loads the same tile and mark sheets.
TEST_P(TCellOverlay, DrawsTheOverlayFrameInsetIntoTheTile) {
    InitAndDrawAll();
    Cell(FreeX, FreeY).HomeBorder = GetParam().HomeBorder;
    Cell(FreeX, FreeY).PathMark = GetParam().PathMark;
    Cell(FreeX, FreeY).Dirty = true;
    Draw();

    const TPixelPoint origin = CellOrigin(FreeX, FreeY);
    for (int j = 0; j < CellPitch; ++j)
        for (int i = 0; i < CellPitch; ++i) {
            // The overlay starts MarkInset pixels into the tile, so the first MarkInset rows and
            // columns keep the tile colour. Tile pixel (i, j) shows sheet pixel (Column*MarkSize +
            // i - MarkInset, Row*MarkSize + j - MarkInset). A Column of -1 expects kind 5's tile
            // alone.
            const bool inset = i >= MarkInset && j >= MarkInset && GetParam().Column >= 0;
            const std::uint32_t expected =
                inset ? BitmapColor(Marks.get(), GetParam().Column * MarkSize + i - MarkInset,
                                    GetParam().Row * MarkSize + j - MarkInset)
                      : TileColor(5, i, j);
            ASSERT_EQ(Window.Pixel(origin.X + i, origin.Y + j) & 0xFFFFFF, expected)
                << i << "," << j;
        }
}

// Border codes 1 and 2 draw no overlay, and the other borders alone use column 0. PathMark 2 uses
// column 1, in row 0 with border 1 and row 8 with border 17.
INSTANTIATE_TEST_SUITE_P(Cases, TCellOverlay,
                         ::testing::Values(TMarkCase{"NoOutline", 1, 0, -1, 0},
                                           TMarkCase{"CodeTwo", 2, 0, -1, 0},
                                           TMarkCase{"PathWithoutOutline", 1, 2, 1, 0},
                                           TMarkCase{"InnerCornerTopLeftHome", 9, 0, 0, 4},
                                           TMarkCase{"InnerCornerBottomRightHome", 3, 0, 0, 1},
                                           TMarkCase{"PathOverRightColumn", 17, 2, 1, 8},
                                           TMarkCase{"BottomRow", 13, 0, 0, 6}),
                         [](const auto& info) { return info.param.Name; });

struct TPieceCase {
    const char* Name;
    int Pose;
    int Owner;
    int Facing;
    int ShiftX;
    int ShiftY;
    TRect Frame;        // the piece's picture in its pose's sheet
    TPixelPoint Placed; // where the frame's top-left lands, from the cell's origin
};

class TPieceDrawing : public TSceneCells, public ::testing::WithParamInterface<TPieceCase> {
protected:
    // Only the piece fields of the free cell change, so the tile under it stays kind 5.
    void PlacePiece() {
        TBoardCell& cell = Cell(FreeX, FreeY);
        cell.Owner = GetParam().Owner;
        cell.Pose = GetParam().Pose;
        cell.Facing = GetParam().Facing;
        cell.ShiftX = GetParam().ShiftX;
        cell.ShiftY = GetParam().ShiftY;
        cell.Dirty = true;
    }
};

TEST_P(TPieceDrawing, CompositesTheSheetFrameCentredOnItsTile) {
    InitAndDrawAll();
    PlacePiece();
    Draw();

    const TPieceCase& piece = GetParam();
    // The sheet name is the pose number appended, so pose 3 loads IDB_TUMBO3.
    const TBitmapPtr sheet = LoadProgramBitmap(("IDB_TUMBO" + std::to_string(piece.Pose)).c_str());
    const TPixelPoint origin = CellOrigin(FreeX, FreeY);
    bool covered = false;
    for (int j = 0; j < TileSize; ++j)
        for (int i = 0; i < TileSize; ++i) {
            // Placed centres the frame on the 54 by 54 tile and then adds the shift. A 60 frame
            // gives (54-60)/2 = -3, and 80 by 90 gives (-13, -18). Shifting a resting piece by
            // (17, -9) gives (14, -12). With Rising at (-8, -8), tile pixel (0, 0) shows frame
            // pixel (8, 8). Only the tile area is checked here.
            const int sx = i - piece.Placed.X;
            const int sy = j - piece.Placed.Y;
            std::uint32_t expected = TileColor(5, i, j);
            if (sx >= 0 && sx < piece.Frame.Width() && sy >= 0 && sy < piece.Frame.Height()) {
                const std::uint32_t word =
                    BitmapWord(sheet.get(), piece.Frame.Left + sx, piece.Frame.Top + sy);
                // The test fails if every frame word inside the tile is zero, so a frame read from
                // an empty part of the sheet cannot pass.
                covered = covered || word != 0;
                expected = Blend(expected, word);
            }
            ASSERT_EQ(Window.Pixel(origin.X + i, origin.Y + j) & 0xFFFFFF, expected)
                << i << "," << j;
        }
    EXPECT_TRUE(covered) << "the piece shows in its cell";
}

// Frames are 60 by 60 in poses 0 and 1, then 70 by 70, 80 by 90 and 100 by
// 100, a column per side and a row per facing, centred on the 54 by 54 tile.
INSTANTIATE_TEST_SUITE_P(
    Poses, TPieceDrawing,
    ::testing::Values(TPieceCase{"Crouched", 0, 1, 1, 0, 0, {0, 0, 60, 60}, {-3, -3}},
                      TPieceCase{"RestingDiagonal", 1, 2, 6, 0, 0, {60, 300, 120, 360}, {-3, -3}},
                      TPieceCase{"RestingUpRight", 1, 1, 8, 0, 0, {0, 420, 60, 480}, {-3, -3}},
                      TPieceCase{"Rising", 2, 2, 2, 0, 0, {70, 70, 140, 140}, {-8, -8}},
                      TPieceCase{"High", 3, 1, 3, 0, 0, {0, 180, 80, 270}, {-13, -18}},
                      TPieceCase{"Highest", 4, 2, 4, 0, 0, {100, 300, 200, 400}, {-23, -23}},
                      TPieceCase{"ShiftedRestingPiece", 1, 1, 1, 17, -9, {0, 0, 60, 60}, {14, -12}},
                      TPieceCase{
                          "ShiftedHighPiece", 3, 2, 4, -12, 20, {80, 270, 160, 360}, {-25, 2}}),
    [](const auto& info) { return info.param.Name; });

struct TNeighbourCase {
    const char* Name;
    int Pose;
    int ShiftX;
    int ShiftY;
    int NeighbourX; // the cell redrawn alone
    int NeighbourY;
};

class TNeighbourParts : public TSceneCells, public ::testing::WithParamInterface<TNeighbourCase> {
protected:
    // Each call repaints the whole board for the given owner. Owner 0 gives the neighbour without
    // the piece, which the ASSERT_NE below relies on.
    void SetPiece(int owner) {
        TBoardCell& cell = Cell(FreeX, FreeY);
        cell.Owner = owner;
        cell.Pose = GetParam().Pose;
        cell.Facing = FacingRight;
        cell.ShiftX = GetParam().ShiftX;
        cell.ShiftY = GetParam().ShiftY;
        MarkAllDirty();
        Draw();
    }
};

TEST_P(TNeighbourParts, ARedrawOfTheNeighbourAloneRepaintsThePartReachingIntoIt) {
    InitAndDrawAll();
    const TRect neighbour = TileArea(GetParam().NeighbourX, GetParam().NeighbourY);
    SetPiece(0);
    const TWindowArea bare = Capture(neighbour);
    SetPiece(1);
    const TWindowArea full = CaptureAll();
    // A case that does not reach the neighbour would prove nothing, so it stops here.
    ASSERT_NE(Capture(neighbour), bare) << "the piece reaches into the neighbour";

    // Only the neighbour is scribbled and marked dirty. Matching the full capture therefore means
    // its redraw painted the part reaching in from the free cell; for example, ShiftedOntoRight
    // moves a resting piece 50 pixels right into cell (5, 5).
    Scribble(neighbour);
    Cell(GetParam().NeighbourX, GetParam().NeighbourY).Dirty = true;
    Draw();
    EXPECT_EQ(CaptureAll(), full);
}

INSTANTIATE_TEST_SUITE_P(Cases, TNeighbourParts,
                         ::testing::Values(TNeighbourCase{"HighestIntoRight", 4, 0, 0, 5, 5},
                                           TNeighbourCase{"HighestIntoLowerRight", 4, 0, 0, 5, 6},
                                           TNeighbourCase{"HighIntoBelow", 3, 0, 0, 4, 6},
                                           TNeighbourCase{"ShiftedOntoRight", 1, 50, 0, 5, 5},
                                           TNeighbourCase{"ShiftedOntoAbove", 1, 0, -50, 4, 4}),
                         [](const auto& info) { return info.param.Name; });

// A resting piece lies under a raised neighbour's part; a raised piece over
// a resting neighbour's.
TEST_F(TSceneCells, RaisedPiecesLieOverTheirNeighbours) {
    InitAndDrawAll();
    TBoardCell& low = Cell(FreeX, FreeY);
    TBoardCell& high = Cell(FreeX + 1, FreeY);
    // Both pieces face right for owner 1. The resting pose-1 piece sits left of the highest pose-4
    // piece, so their pictures overlap.
    for (TBoardCell* cell : {&low, &high}) {
        cell->Owner = 1;
        cell->Facing = FacingRight;
    }
    low.Pose = 1;
    high.Pose = 4;
    MarkAllDirty();
    Draw();
    const TWindowArea full = CaptureAll();

    // Each pass redraws every cell but one, then that cell alone. A match with the full draw shows
    // that the stacking of the overlapping parts does not depend on which cell is drawn last.
    for (TBoardCell* cell : {&low, &high}) {
        Scribble({0, StatusStripHeight, SceneWidth, SceneHeight});
        MarkAllDirty();
        cell->Dirty = false;
        Draw();
        cell->Dirty = true;
        Draw();
        EXPECT_EQ(CaptureAll(), full) << "the pose " << cell->Pose << " piece's cell alone";
    }
}

struct TEyeCase {
    const char* Name;
    int Owner;
    int Facing;
    int Blink;
    int ShiftX;
    int ShiftY;
    TPixelPoint Source; // the 14 by 14 eye picture's top-left in the eye sheet
    TPixelPoint At;     // where it lands, from the cell's origin
};

class TEyeOverlay : public TSceneCells, public ::testing::WithParamInterface<TEyeCase> {};

TEST_P(TEyeOverlay, CopiesTheEyesOnlyAndShowsOpenEyesOnce) {
    InitAndDrawAll();
    const TEyeCase& eye = GetParam();
    TBoardCell& cell = Cell(FreeX, FreeY);
    cell.Owner = eye.Owner;
    cell.Pose = 1;
    cell.Facing = eye.Facing;
    cell.ShiftX = eye.ShiftX;
    cell.ShiftY = eye.ShiftY;
    cell.Dirty = true;
    Draw();
    const TWindowArea before = CaptureAll();

    // Only Blink changes here, so any difference from the capture is the eye overlay.
    cell.Blink = eye.Blink;
    Draw();

    // Blink 2 drops back to 0 after one draw, so open eyes show for a single frame, while Blink 1
    // stays.
    EXPECT_EQ(cell.Blink, eye.Blink == 2 ? 0 : eye.Blink);
    const TBitmapPtr sheet = LoadProgramBitmap("IDB_EYE");
    const TPixelPoint origin = CellOrigin(FreeX, FreeY);
    int eyePixels = 0;
    for (int j = 0; j < EyeSize; ++j)
        for (int i = 0; i < EyeSize; ++i) {
            // The sheet column is (Owner-1)*2, plus 1 for open eyes (Blink 2), and the row is
            // Facing-1. Owner 2, facing 4, open gives column 3 and row 3, which is (42, 42).
            const std::uint32_t color =
                BitmapColor(sheet.get(), eye.Source.X + i, eye.Source.Y + j);
            // The landing point follows the shift: FollowsTheShift adds (9, -6) to the
            // right-facing spot (32, 19), giving (41, 13).
            const int x = origin.X + eye.At.X + i;
            const int y = origin.Y + eye.At.Y + j;
            // Eye pixels in the key colour 0xFF0000 must keep what the window showed before, and
            // every other eye pixel must replace it.
            const bool transparent = color == 0xFF0000;
            eyePixels += transparent ? 0 : 1;
            ASSERT_EQ(Window.Pixel(x, y) & 0xFFFFFF,
                      transparent ? before.Colors[std::size_t(y * SceneWidth + x)] : color)
                << i << "," << j;
        }
    // This rules out a case whose sheet area holds only the key colour.
    EXPECT_GT(eyePixels, 0);
}

// The eye sheet has columns side 1 closed, side 1 open, side 2 closed, side 2
// open, and a row per straight facing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TEyeOverlay,
    ::testing::Values(TEyeCase{"ClosedRight", 1, 1, 1, 0, 0, {0, 0}, {32, 19}},
                      TEyeCase{"OpenDown", 1, 2, 2, 0, 0, {14, 14}, {21, 33}},
                      TEyeCase{"ClosedLeftOtherSide", 2, 3, 1, 0, 0, {28, 28}, {14, 19}},
                      TEyeCase{"OpenUpOtherSide", 2, 4, 2, 0, 0, {42, 42}, {21, 13}},
                      TEyeCase{"FollowsTheShift", 2, 1, 2, 9, -6, {42, 0}, {41, 13}}),
    [](const auto& info) { return info.param.Name; });

TEST_F(TSceneCells, NoEyesForRaisedOrDiagonalPieces) {
    InitAndDrawAll();
    TBoardCell& cell = Cell(FreeX, FreeY);
    cell.Owner = 1;
    // A raised pose, a diagonal facing and pose 0 each draw no eyes. Blink 2 changes no pixel and
    // is not reset to 0, unlike in the open-eye cases above.
    for (const auto& [pose, facing] : {std::pair{2, 1}, std::pair{1, 5}, std::pair{0, 2}}) {
        cell.Pose = pose;
        cell.Facing = facing;
        cell.Blink = 0;
        cell.Dirty = true;
        Draw();
        const TWindowArea before = CaptureAll();
        cell.Blink = 2;
        Draw();
        EXPECT_EQ(CaptureAll(), before) << "pose " << pose << " facing " << facing;
        EXPECT_EQ(cell.Blink, 2);
    }
}

} // namespace
