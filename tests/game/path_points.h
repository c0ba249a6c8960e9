#pragma once

#include "move_path.h"

#include <ostream>
#include <vector>

// The valid points of a move path, for comparing a path as a whole.
inline std::vector<TPoint> PointsOf(const TMovePath& path) {
    std::vector<TPoint> points;
    for (int k = 1; k <= path.PointCount; ++k)
        points.push_back(path.Points[k]);
    return points;
}

// How a failing test shows a cell.
inline void PrintTo(const TPoint& point, std::ostream* os) {
    *os << "(" << point.X << "," << point.Y << ")";
}
