#pragma once

#include "alpha_rows.h"
#include "gdi/bitmap.h"

#include <cstdint>
#include <vector>

// A 32-bit premultiplied-alpha bitmap made ready for drawing many times:
// each row is cut once into runs of clear words (skipped), opaque words
// (copied) and partly transparent words (blended), and the opaque pixels
// are kept converted to the display's pixel format. A piece is mostly
// clear or opaque, so drawing it mostly skips and copies; the result is
// that of blending every word.
class TAlphaSheet {
public:
    using TRunKind = TAlphaRunKind;
    using TRun = TAlphaRun;

    TAlphaSheet() = default;
    // A bitmap that is not 32 bits a pixel with rows of 4 x width bytes
    // leaves the sheet empty.
    explicit TAlphaSheet(TBitmapPtr bitmap);

    const TBitmap* Bitmap() const { return Sheet.get(); }
    explicit operator bool() const { return Sheet != nullptr; }
    int Width() const { return SheetWidth; }
    int Height() const { return SheetHeight; }
    const std::uint8_t* Row(int y) const { return Bits + std::ptrdiff_t(y) * 4 * SheetWidth; }
    // The rows [top, bottom), cut into runs, with their opaque pixels when
    // the sheet is prepared for format.
    TRunRows RunRows(int top, int bottom, const TDDPixelFormat& format) const;

    // Converts the opaque pixels to format, unless they are already.
    void PrepareFor(const TDDPixelFormat& format);
    // The sheet's pixels in format, rows of width pixels without gaps, valid
    // where the words are opaque; nullptr when the sheet was not prepared
    // for format.
    const std::uint8_t* OpaqueRows(const TDDPixelFormat& format) const;

private:
    void FindRuns();
    void MergeShortRuns(std::size_t first, int shortRun);

    TBitmapPtr Sheet;
    const std::uint8_t* Bits = nullptr;
    int SheetWidth = 0;
    int SheetHeight = 0;
    std::vector<TRun> Runs;
    std::vector<std::size_t> RowRuns; // where each row's runs start, and one past the last
    TDDPixelFormat PreparedFormat;
    bool Prepared = false;
    std::vector<std::uint8_t> OpaquePixels; // rows of width x bytes a pixel
};
