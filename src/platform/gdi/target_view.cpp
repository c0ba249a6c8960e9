/*
 * Checks that a device context can be drawn on and clips rectangles to its pixel bounds, clamping
 * in 64 bits before narrowing to int.
 */
#include "gdi/target_view.h"

#include <algorithm>

std::optional<TTargetView> ViewOf(const TDeviceContext* dc) {
    if (dc == nullptr || dc->Target.Bits == nullptr || dc->Target.Width <= 0 ||
        dc->Target.Height <= 0)
        return std::nullopt;
    const auto layout = LayoutOf(dc->Target.Format);
    // A row's pixels must fit within the pitch, multiplied in 64 bits: 100 pixels at 4 bytes need
    // a pitch of at least 400.
    if (!layout || std::int64_t(dc->Target.Width) * layout->BytesPerPixel > dc->Target.Pitch)
        return std::nullopt;
    return TTargetView{dc->Target, *layout};
}

TPixelSpan ClipToTarget(const TTargetView& view, std::int64_t left, std::int64_t top,
                        std::int64_t right, std::int64_t bottom) {
    return {int(std::clamp<std::int64_t>(left, 0, view.Memory.Width)),
            int(std::clamp<std::int64_t>(top, 0, view.Memory.Height)),
            int(std::clamp<std::int64_t>(right, 0, view.Memory.Width)),
            int(std::clamp<std::int64_t>(bottom, 0, view.Memory.Height))};
}
