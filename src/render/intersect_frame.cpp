/*
 * Clips a sprite frame to a window of the same sheet, one axis at a time, giving the overlap and
 * where it begins inside the window.
 */
#include "intersect_frame.h"

#include <algorithm>

namespace {

struct TSpan {
    int Low = 0;
    int High = 0;
    int Offset = 0;
};

// One axis: the frame runs from frameLow to frameHigh, the window likewise.
TSpan IntersectSpan(int frameLow, int frameHigh, int windowLow, int windowHigh) {
    TSpan span;
    // For a frame 10..70 and window 0..54, Low is 10 with Offset 10 and High is 54; for window
    // 30..84, Low is 30, Offset 0, High 70.
    if (windowLow < frameLow) {
        span.Low = frameLow;
        span.Offset = frameLow - windowLow;
    } else {
        span.Low = std::min(windowLow, frameHigh);
        span.Offset = windowLow - span.Low;
    }
    span.High = windowHigh < frameHigh ? std::max(windowHigh, frameLow) : frameHigh;
    return span;
}

} // namespace

TFrameIntersection IntersectFrame(const TRect& frame, const TRect& window) {
    const TSpan across = IntersectSpan(frame.Left, frame.Right, window.Left, window.Right);
    const TSpan down = IntersectSpan(frame.Top, frame.Bottom, window.Top, window.Bottom);
    return {{across.Low, down.Low, across.High, down.High}, across.Offset, down.Offset};
}
