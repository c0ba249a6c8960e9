#pragma once

#include <cstdint>

// What one cell holds: the rules state (Owner) and how the cell and its piece
// are shown.
struct TBoardCell {
    std::int32_t TileKind = 0;   // 1..9: tile picture by position on the board
    std::int32_t HomeBorder = 0; // 1 none; 3, 9, 11, 13, 15, 17 home outlines
    std::int32_t PathMark = 0;   // TPathMark
    std::int32_t Owner = 0;      // 0 empty, else the side value of the piece
    std::int32_t Facing = 0;     // 1..8, see TFacing
    std::int32_t Pose = 0;       // 0..4, the piece sheet; RestingPose when still
    std::int32_t ShiftX = 0;     // sprite displacement in pixels during a hop
    std::int32_t ShiftY = 0;
    std::int32_t Blink = 0; // TBlink: the eye overlay drawn over a resting piece
    bool Dirty = false;     // redraw tile, outline and piece in the next frame
};

enum TPathMark : std::int32_t {
    PathMarkNone = 0,
    PathMarkShown = 2, // on the path shown to the player
};

// The pose of a piece standing still: the only one drawn in all eight
// facings, with eyes. Lower is crouched, higher is in the air.
inline constexpr std::int32_t RestingPose = 1;

enum TBlink : std::int32_t {
    BlinkNone = 0,   // the eyes as the piece sheet has them: open
    BlinkClosed = 1, // closed until the blink ends
    BlinkOpen = 2,   // open again for one frame, then BlinkNone
};

enum TFacing : std::int32_t {
    FacingRight = 1,
    FacingDown = 2,
    FacingLeft = 3,
    FacingUp = 4,
    FacingDownRight = 5,
    FacingDownLeft = 6,
    FacingUpLeft = 7,
    FacingUpRight = 8,
};

// Facings 1..4 face the four move directions; 5..8 are passed while turning.
inline constexpr int StraightFacings = FacingUp;
inline constexpr int AllFacings = FacingUpRight;

enum THomeBorder : std::int32_t {
    BorderNone = 1,
    BorderBottomRightInnerCorner = 3, // top-left corner of the bottom-right home
    BorderTopLeftInnerCorner = 9,     // bottom-right corner of the top-left home
    BorderBottomRightTop = 11,
    BorderTopLeftBottom = 13,
    BorderBottomRightLeft = 15,
    BorderTopLeftRight = 17,
};
