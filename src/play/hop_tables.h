#pragma once

#include "move_path.h"

#include <array>

// One tick of a hop: the pose shown and how far the piece has travelled
// along its facing, in pixels.
struct THopFrame {
    int Pose = 0;
    int Shift = 0;
};

inline constexpr std::array<THopFrame, 12> StepTable{{{0, 0},
                                                      {0, 0},
                                                      {1, 0},
                                                      {2, 3},
                                                      {3, 10},
                                                      {3, 25},
                                                      {3, 40},
                                                      {2, 47},
                                                      {1, 50},
                                                      {0, 50},
                                                      {0, 50},
                                                      {1, 50}}};

inline constexpr std::array<THopFrame, 14> JumpTable{{{0, 0},
                                                      {0, 0},
                                                      {1, 0},
                                                      {2, 7},
                                                      {3, 20},
                                                      {4, 35},
                                                      {4, 50},
                                                      {4, 65},
                                                      {3, 80},
                                                      {2, 93},
                                                      {1, 100},
                                                      {0, 100},
                                                      {0, 100},
                                                      {1, 100}}};

// The pose of a selected piece by its bounce phase.
inline constexpr std::array<int, 8> BounceTable{1, 1, 0, 0, 0, 0, 0, 0};

// Ticks of a whole hop of a path of this kind.
constexpr int HopFrames(int kind) {
    return kind == MoveStep ? static_cast<int>(StepTable.size())
                            : static_cast<int>(JumpTable.size());
}

// The last turning tick stands in for this many ticks of the hop that follows,
// and shows the piece rising into it.
inline constexpr int TurnOverlap = 3;
inline constexpr int TurnEndPose = 2;
