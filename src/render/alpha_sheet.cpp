/*
 * Cuts each row of a 32-bit bitmap once into runs of clear, opaque and blended words, and can
 * convert the whole sheet to one destination format; RunRows packs a band of rows, their runs and
 * any converted pixels for TAlphaRows::BlendRuns.
 */
#include "alpha_sheet.h"

#include <cstring>

namespace {

TAlphaSheet::TRunKind KindOf(std::uint32_t word) {
    if (word == 0)
        return TAlphaSheet::TRunKind::Clear;
    // The top byte is alpha: a nonzero word with alpha 0 still counts as blended.
    return word >> 24 == 255 ? TAlphaSheet::TRunKind::Opaque : TAlphaSheet::TRunKind::Blended;
}

} // namespace

TAlphaSheet::TAlphaSheet(TBitmapPtr bitmap) {
    TBitmapInfo info;
    // Rows must have no padding, since Row steps exactly 4 x width bytes; on refusal the sheet
    // stays empty.
    if (!GetObjectA(bitmap.get(), info) || info.BitsPixel != 32 ||
        info.WidthBytes != 4 * info.Width)
        return;
    Sheet = std::move(bitmap);
    Bits = info.Bits;
    SheetWidth = info.Width;
    SheetHeight = info.Height;
    FindRuns();
}

// Blending a clear or opaque word gives what skipping or copying it gives,
// so short runs of them between or beside blended ones are blended along:
// fewer, longer runs that vectors can work through.
void TAlphaSheet::FindRuns() {
    constexpr int ShortRun = 8;
    // RowRuns opens with 0 so row r's runs are [RowRuns[r], RowRuns[r + 1]).
    RowRuns.push_back(0);
    for (int y = 0; y < SheetHeight; ++y) {
        const std::uint8_t* row = Row(y);
        const std::size_t first = Runs.size();
        for (int x = 0; x < SheetWidth; ++x) {
            std::uint32_t word;
            std::memcpy(&word, row + 4 * x, sizeof word);
            const TRunKind kind = KindOf(word);
            if (Runs.size() > first && Runs.back().Kind == kind)
                Runs.back().End = x + 1;
            else
                Runs.push_back({x + 1, kind});
        }
        MergeShortRuns(first, ShortRun);
        RowRuns.push_back(Runs.size());
    }
}

void TAlphaSheet::MergeShortRuns(std::size_t first, int shortRun) {
    std::vector<TRun> merged;
    int start = 0;
    for (std::size_t i = first; i < Runs.size(); ++i) {
        TRun run = Runs[i];
        // Kinds and start come from the unmerged runs, so a run turned blended here does not pull
        // in its neighbour. Example, shortRun 8: Blended to 5, Opaque to 10, Blended to 20 gives
        // one Blended run to 20.
        const bool besideBlended = (i > first && Runs[i - 1].Kind == TRunKind::Blended) ||
                                   (i + 1 < Runs.size() && Runs[i + 1].Kind == TRunKind::Blended);
        if (run.Kind != TRunKind::Blended && run.End - start < shortRun && besideBlended)
            run.Kind = TRunKind::Blended;
        if (!merged.empty() && merged.back().Kind == run.Kind)
            merged.back().End = run.End;
        else
            merged.push_back(run);
        start = Runs[i].End;
    }
    Runs.resize(first);
    Runs.insert(Runs.end(), merged.begin(), merged.end());
}

// An opaque word blended onto anything gives the same pixel, so blending the
// whole sheet onto zeros with the scalar rules yields every opaque pixel in
// the format.
void TAlphaSheet::PrepareFor(const TDDPixelFormat& format) {
    if (!Sheet || (Prepared && PreparedFormat == format))
        return;
    // Cleared first so a refused format leaves OpaqueRows returning nullptr rather than pixels of
    // an older format.
    Prepared = false;
    const TAlphaRows rows(format);
    if (!rows.Supported())
        return;
    const std::ptrdiff_t pitch = std::ptrdiff_t(SheetWidth) * rows.BytesPerPixel();
    // Zeros, since the blend is onto zeros.
    OpaquePixels.assign(std::size_t(pitch * SheetHeight), 0);
    BlendPremultiplied({Bits, 4 * SheetWidth, OpaquePixels.data(), pitch, SheetWidth, SheetHeight},
                       format);
    PreparedFormat = format;
    Prepared = true;
}

const std::uint8_t* TAlphaSheet::OpaqueRows(const TDDPixelFormat& format) const {
    return Prepared && PreparedFormat == format ? OpaquePixels.data() : nullptr;
}

TRunRows TAlphaSheet::RunRows(int top, int bottom, const TDDPixelFormat& format) const {
    const std::ptrdiff_t opaquePitch =
        std::ptrdiff_t(SheetWidth) * TAlphaRows(format).BytesPerPixel();
    const std::uint8_t* opaque = OpaqueRows(format);
    // RunStarts points at row top's entry while Runs stays the whole list, since the entries index
    // from its start.
    return {bottom - top,
            Runs.data(),
            RowRuns.data() + top,
            Row(top),
            std::ptrdiff_t(4) * SheetWidth,
            opaque ? opaque + top * opaquePitch : nullptr,
            opaquePitch};
}
