/*
 * StretchBlt checks the raster operation, both views and all four extents. It then builds, for
 * each axis, a map from visible destination pixels to source pixels, with -1 for those outside.
 * When the two memories overlap, it reads from a snapshot of the source. Rows are copied one by
 * one: as a single byte run when the layouts match and the widths are equal and positive,
 * otherwise pixel by pixel, converting colours when the layouts differ.
 */
#include "gdi/drawing.h"
#include "gdi/target_view.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct TExtent {
    std::int64_t Position = 0;
    std::int64_t Size = 0;
};

// A zero size is refused; bounding position and size keeps the mapping products well inside 64
// bits.
bool Acceptable(const TExtent& extent) {
    return extent.Size != 0 && std::llabs(extent.Position) <= CoordinateLimit &&
           std::llabs(extent.Size) <= CoordinateLimit;
}

// Where each visible destination pixel of one axis takes its source pixel
// from: the nearest source pixel to its centre, -1 when that lies outside
// the source.
struct TAxisMap {
    int First = 0;
    std::vector<int> Source;
};

TAxisMap MapAxis(TExtent dest, TExtent source, int destExtent, int sourceExtent) {
    bool mirror = false;
    // A negative size is made positive by moving the position to the other end: position 10 with
    // size -4 becomes 6 with size 4, covering 6 to 9. Each flip toggles mirror, so two negative
    // sizes cancel.
    for (TExtent* extent : {&dest, &source})
        if (extent->Size < 0) {
            extent->Position += extent->Size;
            extent->Size = -extent->Size;
            mirror = !mirror;
        }
    // The destination range is clipped to [0, destExtent).
    const std::int64_t first = std::max<std::int64_t>(0, dest.Position);
    const std::int64_t end = std::min<std::int64_t>(destExtent, dest.Position + dest.Size);
    TAxisMap map{int(first), {}};
    for (std::int64_t d = first; d < end; ++d) {
        // Maps the centre of each destination pixel onto the source, rounding down. Four
        // destination pixels from two source pixels give (1, 3, 5, 7) * 2 / 8 = 0, 0, 1, 1.
        const std::int64_t step = (2 * (d - dest.Position) + 1) * source.Size / (2 * dest.Size);
        // A mirrored axis counts from the far end of the source.
        const std::int64_t s = source.Position + (mirror ? source.Size - 1 - step : step);
        map.Source.push_back(s >= 0 && s < sourceExtent ? int(s) : -1);
    }
    return map;
}

bool SharesMemory(const TPixelMemory& a, const TPixelMemory& b) {
    const std::uint8_t* aEnd = a.Bits + std::ptrdiff_t(a.Pitch) * a.Height;
    const std::uint8_t* bEnd = b.Bits + std::ptrdiff_t(b.Pitch) * b.Height;
    // The two byte ranges overlap only when each begins before the other ends.
    return a.Bits < bEnd && b.Bits < aEnd;
}

struct TBlit {
    TTargetView Dest;
    TTargetView Source;
    TAxisMap Columns;
    TAxisMap Rows;
};

// Same format, one to one and not mirrored: whole runs of bytes.
bool CopiesRuns(const TBlit& blit, const TExtent& width, const TExtent& sourceWidth) {
    // Equal positive sizes make both x extents unmirrored and step one for one, so consecutive
    // destination columns read consecutive source columns.
    return blit.Dest.Layout == blit.Source.Layout && width.Size == sourceWidth.Size &&
           width.Size > 0;
}

void CopyRowRuns(const TBlit& blit, int destY, int sourceY) {
    const std::vector<int>& columns = blit.Columns.Source;
    std::size_t begin = 0;
    // With the columns mapped one for one, the -1 entries can lie only at the ends, so the valid
    // columns form a single run.
    while (begin < columns.size() && columns[begin] < 0)
        ++begin;
    std::size_t end = begin;
    while (end < columns.size() && columns[end] >= 0)
        ++end;
    if (begin == end)
        return;
    const int bytes = blit.Dest.Layout.BytesPerPixel;
    // Copies the run's bytes in one move, bytes per pixel times its length.
    std::memmove(blit.Dest.At(blit.Columns.First + int(begin), destY),
                 blit.Source.At(columns[begin], sourceY), (end - begin) * std::size_t(bytes));
}

void CopyRowPixels(const TBlit& blit, int destY, int sourceY) {
    const bool sameLayout = blit.Dest.Layout == blit.Source.Layout;
    for (std::size_t i = 0; i < blit.Columns.Source.size(); ++i) {
        const int sourceX = blit.Columns.Source[i];
        if (sourceX < 0)
            continue;
        const std::uint32_t value = blit.Source.Read(sourceX, sourceY);
        // Same layouts copy the raw value, fourth byte included; other layouts go through the
        // colour.
        blit.Dest.Write(blit.Columns.First + int(i), destY,
                        sameLayout ? value
                                   : PixelFromColor(ColorFromPixel(value, blit.Source.Layout),
                                                    blit.Dest.Layout));
    }
}

} // namespace

bool StretchBlt(TDeviceContext* dest, int x, int y, int width, int height, TDeviceContext* source,
                int sourceX, int sourceY, int sourceWidth, int sourceHeight, std::uint32_t rop) {
    const auto destView = ViewOf(dest);
    const auto sourceView = ViewOf(source);
    const TExtent destX{x, width};
    const TExtent destY{y, height};
    const TExtent fromX{sourceX, sourceWidth};
    const TExtent fromY{sourceY, sourceHeight};
    if (rop != SRCCOPY || !destView || !sourceView || !Acceptable(destX) || !Acceptable(destY) ||
        !Acceptable(fromX) || !Acceptable(fromY))
        return false;
    TBlit blit{*destView, *sourceView,
               MapAxis(destX, fromX, destView->Memory.Width, sourceView->Memory.Width),
               MapAxis(destY, fromY, destView->Memory.Height, sourceView->Memory.Height)};
    // A copy within one image reads from a snapshot, so no pixel is read
    // after it has been overwritten.
    std::vector<std::uint8_t> snapshot;
    // The whole source is copied and its Bits repointed at the copy, which lives until StretchBlt
    // returns.
    if (SharesMemory(blit.Dest.Memory, blit.Source.Memory)) {
        const TPixelMemory& memory = blit.Source.Memory;
        snapshot.assign(memory.Bits, memory.Bits + std::ptrdiff_t(memory.Pitch) * memory.Height);
        blit.Source.Memory.Bits = snapshot.data();
    }
    const bool runs = CopiesRuns(blit, destX, fromX);
    for (std::size_t i = 0; i < blit.Rows.Source.size(); ++i) {
        const int from = blit.Rows.Source[i];
        const int to = blit.Rows.First + int(i);
        // Rows whose source lies outside the source image are skipped and stay as they were.
        if (from >= 0)
            runs ? CopyRowRuns(blit, to, from) : CopyRowPixels(blit, to, from);
    }
    return true;
}
