/*
 * Implements TTestTarget: a byte buffer of pixel rows, each followed by seven guard bytes, handed
 * to a TDeviceContext as its target. It also provides raw pixel access, a guard check and the list
 * of drawable formats.
 */
#include "test_target.h"

#include "gdi/pixel_layout.h"

namespace {

constexpr int GuardBytes = 7;
constexpr std::uint8_t Guard = 0xA5;

} // namespace

TTestTarget::TTestTarget(int width, int height, TPixelFormat format)
    : BytesPerPixel(int(format.BitCount / 8)) {
    // For example, 3 pixels at 32 bits give 3 * 4 + 7 = 19 bytes per row.
    const int pitch = width * BytesPerPixel + GuardBytes;
    // The whole buffer starts as guard bytes. FillRaw then clears only the pixel bytes.
    Bytes.assign(std::size_t(pitch) * height, Guard);
    Dc.Target = {Bytes.data(), width, height, pitch, format};
    FillRaw(0);
}

std::uint32_t TTestTarget::Raw(int x, int y) const {
    return ReadPixel(&Bytes[std::size_t(y * Dc.Target.Pitch + x * BytesPerPixel)], BytesPerPixel);
}

void TTestTarget::SetRaw(int x, int y, std::uint32_t value) {
    WritePixel(&Bytes[std::size_t(y * Dc.Target.Pitch + x * BytesPerPixel)], BytesPerPixel, value);
}

void TTestTarget::FillRaw(std::uint32_t value) {
    for (int y = 0; y < Dc.Target.Height; ++y)
        for (int x = 0; x < Dc.Target.Width; ++x)
            SetRaw(x, y, value);
}

bool TTestTarget::GuardsIntact() const {
    // Each row is scanned from the first byte after its pixels up to the pitch.
    for (int y = 0; y < Dc.Target.Height; ++y)
        for (int i = Dc.Target.Width * BytesPerPixel; i < Dc.Target.Pitch; ++i)
            if (Bytes[std::size_t(y * Dc.Target.Pitch + i)] != Guard)
                return false;
    return true;
}

std::vector<TNamedFormat> DrawableFormats() {
    return {{"Rgb565", {16, 0xF800, 0x07E0, 0x001F}},
            {"Rgb555", {16, 0x7C00, 0x03E0, 0x001F}},
            {"Bgr24", {24, 0xFF0000, 0x00FF00, 0x0000FF}},
            {"Xrgb32", {32, 0xFF0000, 0x00FF00, 0x0000FF}}};
}
