/*
 * Backs a presentation window with a plain vector of 32-bit pixels, packed row after row with no
 * padding, so a test can read back what a blit showed. Each change to the pixels advances Version,
 * through PixelsChanged, Fill or SetClientSize, and PixelsChanged also records the rectangle it
 * was given.
 */
#include "memory_window.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr std::uint32_t Black = 0xFF000000u;

std::size_t PixelCount(TPixelSize size) {
    return static_cast<std::size_t>(size.Width) * static_cast<std::size_t>(size.Height);
}

} // namespace

TMemoryWindow::TMemoryWindow(TPixelSize clientSize, TPixelPoint screenPosition)
    : Size(clientSize), Position(screenPosition), Pixels(PixelCount(clientSize), Black) {}

TPixelPoint TMemoryWindow::ClientToScreen(TPixelPoint client) const {
    return {client.X + Position.X, client.Y + Position.Y};
}

TPixelMemory TMemoryWindow::ClientPixels() {
    // Pitch is Width * 4 because rows sit back to back in Pixels; a width of 640 gives 2560 bytes.
    return {reinterpret_cast<std::uint8_t*>(Pixels.data()), Size.Width, Size.Height, Size.Width * 4,
            TPixelFormat{32, 0xFF0000, 0x00FF00, 0x0000FF}};
}

void TMemoryWindow::PixelsChanged(const TRect& clientRect) {
    ChangedRects.push_back(clientRect);
    ++Version;
}

std::uint32_t TMemoryWindow::Pixel(int x, int y) const {
    // Row-major index; at() throws std::out_of_range once the index passes the buffer's end.
    return Pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(Size.Width) +
                     static_cast<std::size_t>(x));
}

void TMemoryWindow::Fill(std::uint32_t pixel) {
    std::ranges::fill(Pixels, pixel);
    ++Version;
}

void TMemoryWindow::SetClientSize(TPixelSize size, int scale) {
    Scale = scale;
    // Negative sizes clamp to zero, so PixelCount never turns a negative value into a huge size_t.
    Size = {std::max(size.Width, 0), std::max(size.Height, 0)};
    Pixels.assign(PixelCount(Size), Black);
    ++Version;
}

TRect TMemoryWindow::FrameRect() const {
    // Margins reach outward from the client area: a client at (100, 50) of 640x480 with margins
    // {8, 30, 8, 8} gives a frame from (92, 20) to (748, 538).
    return {Position.X - FrameMargins.Left, Position.Y - FrameMargins.Top,
            Position.X + Size.Width + FrameMargins.Right,
            Position.Y + Size.Height + FrameMargins.Bottom};
}

void TMemoryWindow::MoveFrameTo(TPixelPoint topLeft) {
    // The inverse of FrameRect's top-left corner: the client area sits the left and top margins
    // inside the frame's corner.
    Position = {topLeft.X + FrameMargins.Left, topLeft.Y + FrameMargins.Top};
}
