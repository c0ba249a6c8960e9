/*
 * Decodes a BMP file held in memory into top-down 24- or 32-bit pixels. ReadSource checks the
 * headers and reads the palette or bit-field masks into a TBmpSource. It also makes sure every
 * pixel row lies inside the file. Only after that does DecodeBmp walk the rows, flipping bottom-up
 * files. DecodeRow chooses a palette lookup, a mask conversion or a straight copy. Only 32-bit
 * files keep four bytes per pixel. Any failed check gives nullopt, never a partial image.
 */
#include "gdi/bmp_decoder.h"

#include "gdi/color.h"
#include "gdi/pixel_layout.h"

#include <array>
#include <cstring>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionBitFields = 3;
// Code 3 means colour masks are given; code 6 means an alpha mask is given too.
constexpr std::uint32_t CompressionAlphaBitFields = 6;

// Bounds-checked little-endian reads; every offset is checked before use.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}

    // Compares count with the bytes left after offset, so offset + count is never computed and
    // cannot overflow, even for offsets taken from the file.
    bool Has(std::uint64_t offset, std::uint64_t count) const {
        return offset <= Bytes.size() && count <= Bytes.size() - offset;
    }
    // These reads are unchecked; callers must check Has first.
    std::uint32_t U16(std::size_t offset) const { return ReadPixel(&Bytes[offset], 2); }
    std::uint32_t U32(std::size_t offset) const { return ReadPixel(&Bytes[offset], 4); }
    std::int32_t I32(std::size_t offset) const { return std::int32_t(U32(offset)); }
    const std::uint8_t* At(std::size_t offset) const { return Bytes.data() + offset; }

private:
    std::span<const std::uint8_t> Bytes;
};

struct TBmpHeader {
    std::uint32_t PixelOffset = 0;
    // 64-bit, so negating the most negative 32-bit height cannot overflow, nor can the size
    // products computed later.
    std::int64_t Width = 0;
    std::int64_t Height = 0; // always positive; TopDown tells the row order
    bool TopDown = false;
    int BitCount = 0;
    std::uint32_t Compression = 0;
    std::uint32_t ColorsUsed = 0;
    std::array<std::uint32_t, 4> Masks{}; // red, green, blue, alpha
    std::uint64_t HeadersEnd = 0;         // where the palette starts
};

bool KnownInfoHeaderSize(std::uint32_t size) {
    return size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

bool KnownBitCount(int bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

bool KnownCompression(const TBmpHeader& header) {
    if (header.Compression == CompressionNone)
        return true;
    const bool bitFields = header.Compression == CompressionBitFields ||
                           header.Compression == CompressionAlphaBitFields;
    // Mask compression is accepted only at 16 or 32 bits. Palette and 24-bit files must be
    // uncompressed.
    return bitFields && (header.BitCount == 16 || header.BitCount == 32);
}

std::optional<TBmpHeader> ReadInfoHeader(const TByteReader& file) {
    // This check covers the file header and a 40-byte info header, and every field read below lies
    // within them.
    if (!file.Has(0, FileHeaderSize + 40) || file.U16(0) != 0x4D42) // "BM"
        return std::nullopt;
    const std::uint32_t infoSize = file.U32(14);
    if (!KnownInfoHeaderSize(infoSize) || !file.Has(FileHeaderSize, infoSize))
        return std::nullopt;
    TBmpHeader header;
    header.PixelOffset = file.U32(10);
    header.Width = file.I32(18);
    const std::int64_t height = file.I32(22);
    // A negative height marks top-down rows: -20 gives Height 20 with TopDown set.
    header.TopDown = height < 0;
    header.Height = header.TopDown ? -height : height;
    header.BitCount = int(file.U16(28));
    header.Compression = file.U32(30);
    header.ColorsUsed = file.U32(46);
    header.HeadersEnd = FileHeaderSize + infoSize;
    // Planes must be 1. BitmapSizeAllowed refuses zero, negative and oversized dimensions before
    // anything is allocated.
    const bool valid = file.U16(26) == 1 && KnownBitCount(header.BitCount) &&
                       KnownCompression(header) && BitmapSizeAllowed(header.Width, header.Height);
    return valid ? std::optional(header) : std::nullopt;
}

// Bit-field masks sit in the larger headers, or follow a 40-byte header.
bool ReadMasks(const TByteReader& file, std::uint32_t infoSize, TBmpHeader& header) {
    // After a 40-byte header, the masks follow it and HeadersEnd moves past them, so the palette
    // and pixel checks start after the masks. Larger headers hold the masks at offset 54 and
    // include alpha from 56 bytes on, which the header size check already covers.
    const bool after = infoSize == 40;
    const bool withAlpha = after ? header.Compression == CompressionAlphaBitFields : infoSize >= 56;
    const std::size_t count = withAlpha ? 4 : 3;
    const std::uint64_t offset = after ? header.HeadersEnd : FileHeaderSize + 40;
    if (!file.Has(offset, 4 * count))
        return false;
    if (after)
        header.HeadersEnd += 4 * count;
    for (std::size_t i = 0; i < count; ++i)
        header.Masks[i] = file.U32(std::size_t(offset + 4 * i));
    return true;
}

void SetDefaultMasks(TBmpHeader& header) {
    if (header.BitCount == 16)
        header.Masks = {0x7C00, 0x03E0, 0x001F, 0};
    else
        header.Masks = {0xFF0000, 0x00FF00, 0x0000FF, 0};
}

// Masks must be single runs of bits inside the pixel, none sharing a bit.
std::optional<TPixelLayout> LayoutOfMasks(const TBmpHeader& header) {
    const auto& m = header.Masks;
    // A zero colour mask is refused. The alpha mask is optional, but when present it must be
    // accepted by ChannelOf, share no bit with the colours and, at 16 bits, fit in 16 bits.
    if (m[0] == 0 || m[1] == 0 || m[2] == 0)
        return std::nullopt;
    const auto layout = LayoutOf({std::uint32_t(header.BitCount), m[0], m[1], m[2]});
    if (!layout || m[3] == 0)
        return layout;
    const auto alpha = ChannelOf(m[3]);
    const bool alphaFits =
        alpha && (m[3] & (m[0] | m[1] | m[2])) == 0 && (header.BitCount == 32 || m[3] <= 0xFFFF);
    return alphaFits ? layout : std::nullopt;
}

std::uint64_t RowBytes(const TBmpHeader& header) {
    // Rows are padded to 4 bytes: width 5 at 24 bits is 120 bits, rounded up to 128 bits, or 16
    // bytes.
    return (std::uint64_t(header.Width) * header.BitCount + 31) / 32 * 4;
}

struct TBmpSource {
    TBmpHeader Header;
    std::optional<TPixelLayout> Layout;          // 16 and 32 bits
    std::array<std::uint8_t, 256 * 4> Palette{}; // missing entries stay black
};

bool ReadPalette(const TByteReader& file, TBmpSource& source) {
    TBmpHeader& header = source.Header;
    // Capacity is 2, 16 or 256 entries. ColorsUsed 0 means all of them, and a larger count is
    // refused.
    const std::uint32_t capacity = 1u << header.BitCount;
    const std::uint32_t count = header.ColorsUsed == 0 ? capacity : header.ColorsUsed;
    if (count > capacity || !file.Has(header.HeadersEnd, 4 * std::uint64_t(count)))
        return false;
    // Only count entries are copied. Any index up to 255 still falls inside the 256-entry array.
    std::memcpy(source.Palette.data(), file.At(std::size_t(header.HeadersEnd)), 4 * count);
    header.HeadersEnd += 4 * std::uint64_t(count);
    return true;
}

bool ReadFormat(const TByteReader& file, TBmpSource& source) {
    TBmpHeader& header = source.Header;
    if (header.BitCount <= 8)
        return ReadPalette(file, source);
    if (header.BitCount == 24)
        return true;
    if (header.Compression == CompressionNone)
        SetDefaultMasks(header);
    else if (!ReadMasks(file, file.U32(14), header))
        return false;
    source.Layout = LayoutOfMasks(header);
    return source.Layout.has_value();
}

std::optional<TBmpSource> ReadSource(const TByteReader& file) {
    const auto header = ReadInfoHeader(file);
    if (!header)
        return std::nullopt;
    TBmpSource source{*header, std::nullopt, {}};
    if (!ReadFormat(file, source))
        return std::nullopt;
    const TBmpHeader& h = source.Header;
    // Pixels must start after the headers, masks and palette, and all rows must fit. RowBytes
    // times Height stays small in 64 bits because both dimensions were bounded.
    const bool pixelsInside = h.PixelOffset >= h.HeadersEnd &&
                              file.Has(h.PixelOffset, RowBytes(h) * std::uint64_t(h.Height));
    return pixelsInside ? std::optional(source) : std::nullopt;
}

void WriteBgr(std::uint8_t* at, TColorRef color) {
    at[0] = GetBValue(color);
    at[1] = GetGValue(color);
    at[2] = GetRValue(color);
}

void DecodePaletteRow(const TBmpSource& source, const std::uint8_t* in, std::uint8_t* out) {
    const int bits = source.Header.BitCount;
    const int mask = (1 << bits) - 1;
    for (int x = 0; x < source.Header.Width; ++x) {
        const int bit = x * bits;
        // Pixels are packed from the high bits. At 4 bits, x = 3 is bit 12, in byte 1, shifted
        // right by 8 - 4 - 4 = 0, which gives the low nibble.
        const int index = in[bit / 8] >> (8 - bits - bit % 8) & mask;
        // Copies the entry's blue, green and red bytes and drops its fourth byte.
        std::memcpy(out + 3 * x, &source.Palette[std::size_t(4 * index)], 3);
    }
}

void DecodeMaskedRow16(const TBmpSource& source, const std::uint8_t* in, std::uint8_t* out) {
    for (int x = 0; x < source.Header.Width; ++x)
        WriteBgr(out + 3 * x, ColorFromPixel(ReadPixel(in + 2 * x, 2), *source.Layout));
}

// 32-bit pixels in the usual order are copied as they are, fourth byte
// included; other masks are rearranged into that order.
bool UsualOrder32(const TBmpHeader& header) {
    const auto& m = header.Masks;
    // An alpha mask of 0 or of the top byte both leave the fourth byte as the file has it.
    return m[0] == 0xFF0000 && m[1] == 0x00FF00 && m[2] == 0x0000FF &&
           (m[3] == 0 || m[3] == 0xFF000000);
}

void DecodeMaskedRow32(const TBmpSource& source, const std::uint8_t* in, std::uint8_t* out) {
    const auto alpha = ChannelOf(source.Header.Masks[3]);
    for (int x = 0; x < source.Header.Width; ++x) {
        const std::uint32_t pixel = ReadPixel(in + 4 * x, 4);
        const TColorRef color = ColorFromPixel(pixel, *source.Layout);
        // Without an alpha mask, the fourth byte becomes 0.
        const std::uint32_t a = alpha ? ExpandChannel(pixel, *alpha) : 0;
        WriteBgr(out + 4 * x, color);
        out[4 * x + 3] = std::uint8_t(a);
    }
}

void DecodeRow(const TBmpSource& source, const std::uint8_t* in, std::uint8_t* out) {
    const TBmpHeader& header = source.Header;
    if (header.BitCount <= 8)
        DecodePaletteRow(source, in, out);
    else if (header.BitCount == 16)
        DecodeMaskedRow16(source, in, out);
    else if (header.BitCount == 24)
        std::memcpy(out, in, std::size_t(3 * header.Width));
    else if (UsualOrder32(header))
        std::memcpy(out, in, std::size_t(4 * header.Width));
    else
        DecodeMaskedRow32(source, in, out);
}

} // namespace

std::optional<TBitmapPixels> DecodeBmp(std::span<const std::uint8_t> file) {
    const TByteReader reader(file);
    const auto source = ReadSource(reader);
    if (!source)
        return std::nullopt;
    const TBmpHeader& header = source->Header;
    TBitmapPixels pixels =
        BlankPixels(int(header.Width), int(header.Height), header.BitCount == 32 ? 32 : 24);
    const std::uint64_t rowBytes = RowBytes(header);
    for (int y = 0; y < pixels.Height; ++y) {
        // Bottom-up files store the last row first: with Height 10, output row 0 reads file row 9.
        const int fileRow = header.TopDown ? y : pixels.Height - 1 - y;
        const std::uint8_t* in = reader.At(std::size_t(header.PixelOffset + rowBytes * fileRow));
        DecodeRow(*source, in, &pixels.Bytes[std::size_t(y) * pixels.Pitch]);
    }
    return pixels;
}
