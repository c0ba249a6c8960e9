/*
 * Keeps, for each row, one span widened to cover every rectangle added, plus the band of rows that
 * hold any span.
 */
#include "unshown_rows.h"

#include <algorithm>

void TUnshownRows::Clear(int height) {
    // Reallocates only when the height changes. Otherwise it zeroes just the rows in [FirstRow,
    // EndRow), since no span lies outside them.
    if (Rows.size() != static_cast<std::size_t>(height))
        Rows.assign(static_cast<std::size_t>(height), TSpan{});
    else
        std::fill(Rows.begin() + FirstRow, Rows.begin() + EndRow, TSpan{});
    FirstRow = EndRow = 0;
}

void TUnshownRows::Add(const TRect& rect) {
    if (rect.Left >= rect.Right || rect.Top >= rect.Bottom)
        return;
    for (int y = rect.Top; y < rect.Bottom; ++y) {
        TSpan& span = Rows[static_cast<std::size_t>(y)];
        // Widens a non-empty span and replaces an empty one. For example, [2,5) plus columns
        // [8,10) gives [2,10).
        span = span.Left < span.Right
                   ? TSpan{std::min(span.Left, rect.Left), std::max(span.Right, rect.Right)}
                   : TSpan{rect.Left, rect.Right};
    }
    // An empty band is replaced rather than merged, so a 0..0 band never pulls Top back to 0.
    if (FirstRow >= EndRow) {
        FirstRow = rect.Top;
        EndRow = rect.Bottom;
    } else {
        FirstRow = std::min(FirstRow, rect.Top);
        EndRow = std::max(EndRow, rect.Bottom);
    }
}
