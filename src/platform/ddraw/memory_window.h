#pragma once

#include "presentation_window.h"

#include <cstdint>
#include <vector>

// A window that exists only in memory: its client area sits at a chosen
// screen position, and it records what was shown in it.
class TMemoryWindow final : public TPresentationWindow {
public:
    TMemoryWindow(TPixelSize clientSize, TPixelPoint screenPosition);

    TPixelSize ClientSize() const override { return Size; }
    TPixelPoint ClientToScreen(TPixelPoint client) const override;
    TPixelMemory ClientPixels() override;
    void PixelsChanged(const TRect& clientRect) override;
    std::uint64_t PixelsVersion() const override { return Version; }
    double DevicePixelRatio() const override { return Ratio; }
    // Resizing clears the client area to black. The window has no logical
    // coordinates: it only records the scale.
    void SetClientSize(TPixelSize size, int scale) override;
    TRect FrameRect() const override;
    void MoveFrameTo(TPixelPoint topLeft) override;
    TRect WorkArea() const override { return WorkAreaRect; }
    TPixelSize ScreenSize() const override { return Screen; }

    // X8R8G8B8 of a client pixel.
    std::uint32_t Pixel(int x, int y) const;
    void Fill(std::uint32_t pixel);
    void MoveTo(TPixelPoint screenPosition) { Position = screenPosition; }

    std::vector<TRect> ChangedRects;
    // How far the frame reaches beyond the client area on each side.
    TRect FrameMargins;
    TPixelSize Screen{1920, 1080};
    TRect WorkAreaRect{0, 0, 1920, 1080};
    // The density of the screen the window is on, as a test sets it.
    double Ratio = 1.0;
    int Scale = 1; // as the last SetClientSize gave it

private:
    TPixelSize Size;
    TPixelPoint Position;
    std::vector<std::uint32_t> Pixels;
    std::uint64_t Version = 0;
};
