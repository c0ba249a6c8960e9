#pragma once

// What play control needs of the window it plays in. The window implements
// it; tests record the calls.
class TPlayHost {
public:
    virtual ~TPlayHost() = default;

    // Draws the dirty cells and the status strip and shows the frame.
    virtual void PresentFrame() = 0;

    // 1 the arrow; 2 and 3 the hand, over a piece of the human and over a
    // reachable target of the selected piece.
    virtual void SetCursorSlot(int slot) = 0;
};

enum TCursorSlot : int {
    CursorArrow = 1,
    CursorOverPiece = 2,
    CursorOverTarget = 3,
};
