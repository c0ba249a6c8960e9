/*
 * Sets up a fixed game position and composes it pixel by pixel, as the game's compositor does, to
 * preview the artwork. MockGame starts a new game, moves pieces into varied poses, shifts and
 * blinks, and marks one path. ComposeBoard visits the cells column by column. For each cell it
 * copies the tile and mark, draws its own piece if the pose is at most RestingPose, and adds its
 * eyes. Next it draws the parts of other pieces that reach into its tile area, and last its own
 * piece if raised. Later cells therefore paint over earlier ones wherever pieces overlap.
 */
#include "mock_board.h"

#include "eye_overlay.h"
#include "sheet_geometry.h"

namespace {

// The board is drawn without the status strip above it.
QPoint OriginOnBoard(int x, int y) {
    // Cell origins count the status strip above the board; subtracting it puts row 1 at the top of
    // this image.
    return ToQPoint(CellOrigin(x, y)) - QPoint(0, StatusStripHeight);
}

void Place(TGame& game, int x, int y, int side, int facing, int pose) {
    TBoardCell& cell = game.Board(x, y);
    cell.Owner = side;
    cell.Facing = facing;
    cell.Pose = pose;
}

void Move(TGame& game, int fromX, int fromY, int toX, int toY, int facing, int pose) {
    const int side = game.Board(fromX, fromY).Owner;
    // Only the owner is cleared at the source, and it is read before being cleared; the source
    // cell's other fields stay as they were.
    game.Board(fromX, fromY).Owner = 0;
    Place(game, toX, toY, side, facing, pose);
}

// The per-pixel blend of the game's compositor: destination * (255 - alpha) / 256 + source.
QRgb Blend(QRgb destination, QRgb source) {
    // Example: destination red 200, source alpha 128 and red 60 give keep 127, so (200 * 127) >> 8
    // = 99, plus 60 = 159. The source colour is added unscaled.
    const int keep = 255 - qAlpha(source);
    return qRgb(((qRed(destination) * keep) >> 8) + qRed(source),
                ((qGreen(destination) * keep) >> 8) + qGreen(source),
                ((qBlue(destination) * keep) >> 8) + qBlue(source));
}

// The part of the piece standing on (px, py) that lies in the tile area of (x, y).
void DrawPiecePart(QImage& board, const TGame& game, const TArtwork& artwork, QPoint piece,
                   QPoint cell) {
    const TBoardCell& at = game.Board(piece.x(), piece.y());
    const QImage& sheet = artwork.Sheets().Poses[static_cast<std::size_t>(at.Pose)];
    const QPoint source = FrameOrigin(at.Pose, at.Owner, at.Facing);
    const QPoint placed = OriginOnBoard(piece.x(), piece.y()) +
                          ToQPoint(FrameOffsetInCell(at.Pose)) + QPoint(at.ShiftX, at.ShiftY);
    // The piece's placed frame clipped to this cell's tile square; when the piece does not reach
    // the cell, the area is empty and the loops do nothing.
    const QRect area = QRect(placed, FrameSize(at.Pose)) &
                       QRect(OriginOnBoard(cell.x(), cell.y()), QSize(TileSize, TileSize));
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Subtracting placed maps the board pixel back into the sheet frame; a word of 0 is
            // fully transparent and is skipped.
            const QRgb word = sheet.pixel(source + QPoint(x, y) - placed);
            if (word != 0)
                board.setPixel(x, y, Blend(board.pixel(x, y), word));
        }
    }
}

// Copies a rectangle of a sheet, leaving out the key colour when one is given.
void Copy(QImage& board, QPoint at, const QImage& sheet, QRect from, QRgb key = 0) {
    for (int y = 0; y < from.height(); ++y) {
        for (int x = 0; x < from.width(); ++x) {
            // Alpha is forced opaque because the board has none. The default key of 0 then never
            // matches, so nothing is left out; EyeKeyColour is already opaque and still matches.
            const QRgb pixel = sheet.pixel(from.topLeft() + QPoint(x, y)) | 0xFF000000u;
            const QPoint to = at + QPoint(x, y);
            // Pixels that would fall off the board are dropped.
            if (pixel != key && board.rect().contains(to))
                board.setPixel(to, pixel);
        }
    }
}

void DrawBackground(QImage& board, const TArtwork& artwork, const TBoardCell& cell, QPoint origin) {
    Copy(board, origin, artwork.Sheets().Tiles, ToQRect(TileFrame(cell.TileKind)));
    const bool onPath = cell.PathMark > 0;
    // Cells off the path with HomeBorder at most 2 get only their tile.
    if (!onPath && cell.HomeBorder <= 2)
        return;
    Copy(board, origin + QPoint(MarkInset, MarkInset), artwork.Sheets().Marks,
         ToQRect(MarkFrame(onPath, cell.HomeBorder)));
}

void DrawEyes(QImage& board, const TArtwork& artwork, const TBoardCell& cell, QPoint origin) {
    Copy(board, origin + EyeOffset(cell.Facing) + QPoint(cell.ShiftX, cell.ShiftY),
         artwork.Sheets().Eyes, ToQRect(EyeFrame(cell.Owner, cell.Blink, cell.Facing)),
         EyeKeyColour);
}

void DrawNeighbourParts(QImage& board, const TGame& game, const TArtwork& artwork, QPoint cell) {
    // Each cell scans every piece, but DrawPiecePart clips to this cell, so only what reaches into
    // it is drawn.
    for (int px = 1; px <= BoardSize; ++px)
        for (int py = 1; py <= BoardSize; ++py)
            if (QPoint(px, py) != cell && game.Board(px, py).Owner > 0)
                DrawPiecePart(board, game, artwork, QPoint(px, py), cell);
}

} // namespace

TGame MockGame() {
    TGame game;
    game.NewGame();
    Move(game, 4, 2, 4, 4, FacingDown, 1); // resting, eyes shut below
    Move(game, 3, 2, 2, 3, FacingDown, 3); // in the air, half-way through a step
    // The drawn frame moves 25 pixels down from the cell, half-way to the next one.
    game.Board(2, 3).ShiftY = 25;
    Move(game, 1, 2, 6, 2, FacingRight, 2); // lifting off
    game.Board(6, 2).ShiftX = 3;
    Move(game, 2, 2, 3, 6, FacingUp, 1);
    Move(game, 6, 7, 4, 6, FacingLeft, 4); // at the top of a jump over (3, 6)
    // Shifted 50 pixels left, towards (3, 6).
    game.Board(4, 6).ShiftX = -50;
    Move(game, 5, 7, 7, 4, FacingUp, 0);     // crouched
    Move(game, 7, 7, 5, 5, FacingUpLeft, 1); // half-way through a turn
    Move(game, 7, 8, 8, 5, FacingLeft, 1);
    // Keeps whichever owner (8, 8) already has, and changes only its facing and pose.
    Place(game, 8, 8, game.Board(8, 8).Owner, FacingUp, 1);
    TMovePath path; // the selected piece's jumps up the right edge
    path.Points[++path.PointCount] = {8, 8};
    path.Points[++path.PointCount] = {8, 6};
    path.Points[++path.PointCount] = {8, 4};
    path.Kind = MoveJumps;
    game.Paths.Append(path);
    game.MarkPath(1, PathMarkShown);
    for (const QPoint shut : {QPoint(4, 4), QPoint(1, 1), QPoint(6, 8)})
        game.Board(shut.x(), shut.y()).Blink = BlinkClosed;
    game.Board(2, 1).Blink = BlinkOpen;
    return game;
}

QImage ComposeBoard(const TGame& game, const TArtwork& artwork) {
    QImage board(BoardPixels, BoardPixels, QImage::Format_RGB32);
    // The grey shows wherever no tile is copied.
    board.fill(QColor(128, 128, 128));
    for (int x = 1; x <= BoardSize; ++x) {
        for (int y = 1; y <= BoardSize; ++y) {
            const TBoardCell& cell = game.Board(x, y);
            const QPoint origin = OriginOnBoard(x, y);
            DrawBackground(board, artwork, cell, origin);
            if (cell.Owner > 0 && cell.Pose <= RestingPose)
                DrawPiecePart(board, game, artwork, QPoint(x, y), QPoint(x, y));
            // The eye overlay exists only for the resting pose and facings 1..StraightFacings; a
            // cell set to BlinkNone or lower shows the sprite's own eyes.
            if (cell.Owner > 0 && cell.Blink > BlinkNone && cell.Pose == RestingPose &&
                cell.Facing <= StraightFacings)
                DrawEyes(board, artwork, cell, origin);
            DrawNeighbourParts(board, game, artwork, QPoint(x, y));
            // Raised pieces come last, over the parts of neighbours drawn just before.
            if (cell.Owner > 0 && cell.Pose > RestingPose)
                DrawPiecePart(board, game, artwork, QPoint(x, y), QPoint(x, y));
        }
    }
    return board;
}
