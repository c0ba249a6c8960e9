#include "intersect_frame.h"
#include "scene.h"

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

} // namespace

THResult TScene::DrawFrame() {
    if (!Display || !GraphicsReady)
        return S_OK;
    if (Game.StatusDirty)
        StatusStrip.Draw(*Display, Game);
    bool redrawn = false;
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            redrawn = DrawCell(x, y) || redrawn;
    if (redrawn)
        for (TBoardCell& cell : Game.Board.Cells)
            cell.Dirty = false;
    return Display->PresentBackBuffer();
}

// A resting piece lies under the parts of neighbouring pieces that reach into
// its cell; a raised one lies over them. Answers whether the cell was dirty.
bool TScene::DrawCell(int x, int y) {
    const TBoardCell& cell = Game.Board(x, y);
    const bool dirty = cell.Dirty;
    if (dirty) {
        DrawCellBackground(x, y);
        if (HasPiece(cell) && cell.Pose <= RestingPose)
            DrawOwnPiece(x, y);
    }
    if (ShowsEyes(cell))
        DrawEyeOverlay(x, y);
    if (dirty) {
        DrawNeighbourParts(x, y);
        if (HasPiece(cell) && cell.Pose > RestingPose)
            DrawOwnPiece(x, y);
    }
    return dirty;
}

void TScene::DrawCellBackground(int x, int y) {
    const TBoardCell& cell = Game.Board(x, y);
    const TPixelPoint origin = CellOrigin(x, y);
    const TRect tile = TileFrame(cell.TileKind);
    Display->DrawSurface(origin.X, origin.Y, TilesSurface.get(), &tile);
    const bool onPath = cell.PathMark > 0;
    if (!onPath && cell.HomeBorder <= 2)
        return;
    const TRect mark = MarkFrame(onPath, cell.HomeBorder);
    Display->DrawSurface(origin.X + MarkInset, origin.Y + MarkInset, MarksSurface.get(), &mark);
}

void TScene::DrawOwnPiece(int x, int y) {
    DrawPiecePart(x, y, x, y);
}

void TScene::DrawNeighbourParts(int x, int y) {
    for (int px = 1; px <= BoardSize; ++px)
        for (int py = 1; py <= BoardSize; ++py)
            if ((px != x || py != y) && HasPiece(Game.Board(px, py)))
                DrawPiecePart(px, py, x, y);
}

// The part of the piece standing on (px, py) that lies in the tile area of
// cell (x, y).
void TScene::DrawPiecePart(int px, int py, int x, int y) {
    const TBoardCell& piece = Game.Board(px, py);
    if (!PoseInRange(piece))
        return;
    const TRect frame = PieceFrame(piece.Pose, piece.Owner, piece.Facing);
    const TFrameIntersection part = IntersectFrame(frame, SheetWindow(piece, frame, px, py, x, y));
    if (part.R.Width() <= 0 || part.R.Height() <= 0)
        return;
    const TPixelPoint origin = CellOrigin(x, y);
    Display->DrawAlpha(origin.X + part.OffsetX, origin.Y + part.OffsetY,
                       PoseSheets[std::size_t(piece.Pose)].get(), &part.R);
}

// Not limited to the tile area: the eyes follow the piece wherever it is
// shifted.
void TScene::DrawEyeOverlay(int x, int y) {
    TBoardCell& cell = Game.Board(x, y);
    const TPixelPoint origin = CellOrigin(x, y);
    const TPixelPoint offset = EyeOffsets[std::size_t(cell.Facing - 1)];
    const TRect eye = EyeFrame(cell.Owner, cell.Blink, cell.Facing);
    Display->DrawSurface(origin.X + offset.X + cell.ShiftX, origin.Y + offset.Y + cell.ShiftY,
                         EyeSurface.get(), &eye);
    if (cell.Blink == BlinkOpen)
        cell.Blink = BlinkNone;
}
