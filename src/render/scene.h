#pragma once

#include "alpha_sheet.h"
#include "display.h"
#include "error_reporter.h"
#include "game_state.h"
#include "sprite_sheets.h"
#include "status_strip_copy.h"
#include "surface.h"

#include <array>
#include <memory>
#include <vector>

// The picture of a game: the display with its back buffer, the surfaces and
// piece sheets it is drawn from, and the drawing and presentation of each
// frame. Only cells whose Dirty flag is set are redrawn; the back buffer
// keeps everything else from earlier frames.
class TScene final {
public:
    TScene(TGame& game, TDirectDrawCreateEx* directDrawCreateEx, TErrorReporter& reporter);
    ~TScene();
    TScene(const TScene&) = delete;
    TScene& operator=(const TScene&) = delete;

    // Creates the display in window and loads every bitmap; the whole board
    // is then dirty. The first failing step is reported and its code
    // returned. The window must outlive the scene's graphics.
    THResult InitGraphics(TPresentationWindow* window);
    // Frees the surfaces, the piece sheets and then the display.
    void ReleaseGraphics();
    // Draws the status strip (while StatusDirty) and the dirty cells into the
    // back buffer and shows it; 0 when there are no usable graphics. Cells
    // stay dirty until a frame is drawn whole and shown; a frame that cannot
    // be drawn whole is not shown, and its failure is answered.
    THResult DrawFrame();
    // After surface loss: gets the surfaces' memory back and refills them.
    THResult RestoreGraphics();
    // Draws and shows the next frame. A frame that cannot be drawn or shown,
    // as after lost surfaces, is recovered by restoring the surfaces, else by
    // creating all graphics anew. False when even that failed, or when new
    // graphics could not show a frame two frames running: the failure has
    // been reported twice and the program must end.
    [[nodiscard]] bool PresentFrame();

    // None before InitGraphics and after ReleaseGraphics.
    TDisplay* GetDisplay() { return Display.get(); }
    const TDisplay* GetDisplay() const { return Display.get(); }

private:
    THResult CreateSurfaces();
    THResult LoadPoseSheets();
    void PreparePoseSheets();
    THResult ClearBackground();
    void RedrawAll();

    void FindPieceReaches();
    THResult DrawScene();
    void SettleFrame();
    THResult DrawCell(int x, int y);
    THResult DrawCellBackground(int x, int y);
    THResult DrawOwnPiece(int x, int y);
    THResult DrawNeighbourParts(int x, int y);
    THResult DrawPiecePart(int px, int py, int x, int y);
    THResult DrawEyeOverlay(int x, int y);

    TGame& Game;
    TDirectDrawCreateEx* DirectDrawCreateEx;
    TErrorReporter& Reporter;
    TPresentationWindow* Window = nullptr;
    // Set only once every step of InitGraphics succeeded: a display whose
    // creation failed is never drawn with.
    bool GraphicsReady = false;
    // The last frame made the graphics anew and could not show them.
    bool MadeAnewUnshown = false;
    // The back buffer is to be filled with grey before the next frame's cells.
    bool BackgroundPending = false;

    std::unique_ptr<TDisplay> Display;
    std::unique_ptr<TSurface> MarksSurface;
    std::unique_ptr<TSurface> TilesSurface;
    std::unique_ptr<TSurface> EyeSurface;
    std::array<TAlphaSheet, PoseCount> PoseSheets;
    TStatusStripCopy StatusStrip;

    // The cells [Left, Right] x [Top, Bottom] whose tile areas the frame of
    // the piece on (X, Y) reaches in the frame being drawn.
    struct TPieceReach {
        int X, Y;
        int Left, Top, Right, Bottom;
    };
    std::vector<TPieceReach> Reaches;
};
