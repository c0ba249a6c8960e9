#include "intersect_frame.h"
#include "scene.h"

#include <utility>

namespace {

bool HasPiece(const TBoardCell& cell) {
    return cell.Owner > 0;
}

// Guards the table lookups against a cell the animation never produces.
bool PoseInRange(const TBoardCell& cell) {
    return cell.Pose >= 0 && cell.Pose < PoseCount;
}

bool ShowsEyes(const TBoardCell& cell) {
    return HasPiece(cell) && cell.Blink > BlinkNone && cell.Pose == RestingPose &&
           cell.Facing >= FacingRight && cell.Facing <= StraightFacings;
}

// The tile area of cell (x, y) seen in the sheet of the piece on (px, py).
TRect SheetWindow(const TBoardCell& piece, const TRect& frame, int px, int py, int x, int y) {
    const TPixelPoint offset = FrameOffsetInCell(piece.Pose);
    const int left = frame.Left - offset.X + (x - px) * CellPitch - piece.ShiftX;
    const int top = frame.Top - offset.Y + (y - py) * CellPitch - piece.ShiftY;
    return {left, top, left + TileSize, top + TileSize};
}

int FloorDivide(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// Along one axis, the cells (counted from the piece's own) whose tile areas
// meet a frame that starts `start` pixels from the piece's cell origin and is
// `size` long: the tile of cell d covers [d x CellPitch, d x CellPitch +
// TileSize).
std::pair<int, int> ReachedCells(int start, int size) {
    return {FloorDivide(start - TileSize, CellPitch) + 1, FloorDivide(start + size - 1, CellPitch)};
}

} // namespace

// The back buffer keeps what each frame leaves, so a frame drawn in part and
// mended later would not be the picture the frames make without a failure:
// a frame whose drawing failed is drawn once more before it is shown, and one
// that fails again is not shown at all. Its cells stay dirty meanwhile.
THResult TScene::DrawFrame() {
    if (!Display || !GraphicsReady)
        return S_OK;
    THResult result = DrawScene();
    if (Failed(result))
        result = DrawScene();
    if (Succeeded(result))
        result = Display->PresentBackBuffer();
    if (Succeeded(result))
        SettleFrame();
    return result;
}

// The background when it is due, the status strip (while StatusDirty) and
// the dirty cells, with the eyes of blinking pieces, up to the first failure.
THResult TScene::DrawScene() {
    FindPieceReaches();
    if (BackgroundPending)
        if (const THResult result = ClearBackground(); Failed(result))
            return result;
    if (Game.StatusDirty)
        if (const THResult result = StatusStrip.Draw(*Display, Game); Failed(result))
            return result;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            if (const THResult result = DrawCell(x, y); Failed(result))
                return result;
    return S_OK;
}

// Which cells each piece reaches into, worked out once a frame: a resting
// piece reaches only its 8 neighbours, a jumping one further, and checking
// every piece of the board for every redrawn cell would grow with the
// number of pieces.
void TScene::FindPieceReaches() {
    Reaches.clear();
    for (int px = 1; px <= BoardSize; ++px)
        for (int py = 1; py <= BoardSize; ++py) {
            const TBoardCell& piece = Game.Board(px, py);
            if (!HasPiece(piece) || !PoseInRange(piece))
                continue;
            const TPixelPoint offset = FrameOffsetInCell(piece.Pose);
            const TPixelSize size = FrameSizes[std::size_t(piece.Pose)];
            const auto [left, right] = ReachedCells(offset.X + piece.ShiftX, size.Width);
            const auto [top, bottom] = ReachedCells(offset.Y + piece.ShiftY, size.Height);
            Reaches.push_back({px, py, px + left, py + top, px + right, py + bottom});
        }
}

// A frame drawn whole and shown leaves every cell clean, and open eyes, drawn
// once, stay in the back buffer.
void TScene::SettleFrame() {
    BackgroundPending = false;
    for (TBoardCell& cell : Game.Board.Cells) {
        if (ShowsEyes(cell) && cell.Blink == BlinkOpen)
            cell.Blink = BlinkNone;
        cell.Dirty = false;
    }
}

// A resting piece lies under the parts of neighbouring pieces that reach into
// its cell; a raised one lies over them.
THResult TScene::DrawCell(int x, int y) {
    const TBoardCell& cell = Game.Board(x, y);
    const bool resting = HasPiece(cell) && cell.Pose <= RestingPose;
    const bool raised = HasPiece(cell) && cell.Pose > RestingPose;
    THResult result = S_OK;
    if (cell.Dirty) {
        result = DrawCellBackground(x, y);
        if (Succeeded(result) && resting)
            result = DrawOwnPiece(x, y);
    }
    if (Succeeded(result) && ShowsEyes(cell))
        result = DrawEyeOverlay(x, y);
    if (Succeeded(result) && cell.Dirty) {
        result = DrawNeighbourParts(x, y);
        if (Succeeded(result) && raised)
            result = DrawOwnPiece(x, y);
    }
    return result;
}

THResult TScene::DrawCellBackground(int x, int y) {
    const TBoardCell& cell = Game.Board(x, y);
    const TPixelPoint origin = CellOrigin(x, y);
    const TRect tile = TileFrame(cell.TileKind);
    const THResult result = Display->DrawSurface(origin.X, origin.Y, TilesSurface.get(), &tile);
    const bool onPath = cell.PathMark > 0;
    if (Failed(result) || (!onPath && cell.HomeBorder <= 2))
        return result;
    const TRect mark = MarkFrame(onPath, cell.HomeBorder);
    return Display->DrawSurface(origin.X + MarkInset, origin.Y + MarkInset, MarksSurface.get(),
                                &mark);
}

THResult TScene::DrawOwnPiece(int x, int y) {
    return DrawPiecePart(x, y, x, y);
}

// In board order, column by column, as the parts overlap.
THResult TScene::DrawNeighbourParts(int x, int y) {
    for (const TPieceReach& reach : Reaches)
        if ((reach.X != x || reach.Y != y) && reach.Left <= x && x <= reach.Right &&
            reach.Top <= y && y <= reach.Bottom)
            if (const THResult result = DrawPiecePart(reach.X, reach.Y, x, y); Failed(result))
                return result;
    return S_OK;
}

// The part of the piece standing on (px, py) that lies in the tile area of
// cell (x, y).
THResult TScene::DrawPiecePart(int px, int py, int x, int y) {
    const TBoardCell& piece = Game.Board(px, py);
    if (!PoseInRange(piece))
        return S_OK;
    const TRect frame = PieceFrame(piece.Pose, piece.Owner, piece.Facing);
    const TFrameIntersection part = IntersectFrame(frame, SheetWindow(piece, frame, px, py, x, y));
    if (part.R.Width() <= 0 || part.R.Height() <= 0)
        return S_OK;
    const TPixelPoint origin = CellOrigin(x, y);
    return Display->DrawAlpha(origin.X + part.OffsetX, origin.Y + part.OffsetY,
                              PoseSheets[std::size_t(piece.Pose)], &part.R);
}

// Not limited to the tile area: the eyes follow the piece wherever it is
// shifted.
THResult TScene::DrawEyeOverlay(int x, int y) {
    const TBoardCell& cell = Game.Board(x, y);
    const TPixelPoint origin = CellOrigin(x, y);
    const TPixelPoint offset = EyeOffsets[std::size_t(cell.Facing - 1)];
    const TRect eye = EyeFrame(cell.Owner, cell.Blink, cell.Facing);
    return Display->DrawSurface(origin.X + offset.X + cell.ShiftX,
                                origin.Y + offset.Y + cell.ShiftY, EyeSurface.get(), &eye);
}
