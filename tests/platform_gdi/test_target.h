#pragma once

#include "device_context.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

// Pixel memory for a device context, as a surface would lend it: rows with
// guard bytes after the pixels, which no drawing may touch.
class TTestTarget {
public:
    TTestTarget(int width, int height, TPixelFormat format);

    TDeviceContext Dc;

    std::uint32_t Raw(int x, int y) const;
    void SetRaw(int x, int y, std::uint32_t value);
    void FillRaw(std::uint32_t value);
    bool GuardsIntact() const;
    std::vector<std::uint8_t> Snapshot() const { return Bytes; }

private:
    int BytesPerPixel;
    std::vector<std::uint8_t> Bytes;
};

struct TNamedFormat {
    std::string Name;
    TPixelFormat Format;
};

inline void PrintTo(const TNamedFormat& format, std::ostream* out) {
    *out << format.Name;
}

// The formats a surface can have that GDI draws on.
std::vector<TNamedFormat> DrawableFormats();
