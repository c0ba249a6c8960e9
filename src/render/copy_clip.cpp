#include "copy_clip.h"

namespace {

// Wide enough that a destination far off the edge cannot overflow.
struct TWideRect {
    std::int64_t Left = 0;
    std::int64_t Top = 0;
    std::int64_t Right = 0;
    std::int64_t Bottom = 0;

    bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
};

TWideRect Bounds(TPixelSize size) {
    return {0, 0, size.Width, size.Height};
}

} // namespace

TClippedCopy ClipCopy(std::int32_t x, std::int32_t y, const TRect& sourceRect, TPixelSize destSize,
                      TPixelSize sourceSize, int scale) {
    const std::int64_t k = scale;
    TWideRect s{k * sourceRect.Left, k * sourceRect.Top, k * sourceRect.Right,
                k * sourceRect.Bottom};
    TWideRect d{k * x, k * y, k * x + (s.Right - s.Left), k * y + (s.Bottom - s.Top)};
    const TWideRect p = Bounds(destSize);
    const TWideRect q = Bounds(sourceSize);
    // Left and top edges of both sides first, then right and bottom, each
    // moving the matching edge of the other side by as much.
    if (p.Left > d.Left) {
        s.Left += p.Left - d.Left;
        d.Left = p.Left;
    }
    if (p.Top > d.Top) {
        s.Top += p.Top - d.Top;
        d.Top = p.Top;
    }
    if (q.Left > s.Left) {
        d.Left += q.Left - s.Left;
        s.Left = q.Left;
    }
    if (q.Top > s.Top) {
        d.Top += q.Top - s.Top;
        s.Top = q.Top;
    }
    if (p.Right < d.Right) {
        s.Right -= d.Right - p.Right;
        d.Right = p.Right;
    }
    if (p.Bottom < d.Bottom) {
        s.Bottom -= d.Bottom - p.Bottom;
        d.Bottom = p.Bottom;
    }
    if (q.Right < s.Right) {
        d.Right -= s.Right - q.Right;
        s.Right = q.Right;
    }
    if (q.Bottom < s.Bottom) {
        d.Bottom -= s.Bottom - q.Bottom;
        s.Bottom = q.Bottom;
    }
    if (d.IsEmpty() || s.IsEmpty())
        return {};
    // Both now lie inside their surfaces, so they fit in 32 bits.
    return {true,
            {static_cast<std::int32_t>(d.Left), static_cast<std::int32_t>(d.Top)},
            {static_cast<std::int32_t>(s.Left), static_cast<std::int32_t>(s.Top),
             static_cast<std::int32_t>(s.Right), static_cast<std::int32_t>(s.Bottom)}};
}
