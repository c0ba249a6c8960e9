#pragma once

#include "presentation_window.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <functional>

// The main window's client area: the pixels the display presents, and the
// pointer's events over them. The pixels may be a whole number of times
// finer than the widget's logical ones, as the display asks: then its sizes
// and positions count them, while the pointer's positions stay logical.
class TClientView final : public QWidget, public TPresentationWindow {
public:
    TClientView(TPixelSize size, QWidget* parent);

    TPixelSize ClientSize() const override;
    TPixelPoint ClientToScreen(TPixelPoint client) const override;
    TPixelMemory ClientPixels() override;
    void PixelsChanged(const TRect& clientRect) override;
    std::uint64_t PixelsVersion() const override { return Version; }
    double DevicePixelRatio() const override;
    void SetClientSize(TPixelSize size, int scale) override;
    TRect FrameRect() const override;
    void MoveFrameTo(TPixelPoint topLeft) override;
    TRect WorkArea() const override;
    TPixelSize ScreenSize() const override;

    // Runs before a paint the window system asked for (the window was
    // uncovered, shown, scaled) shows the pixels; what it presents is shown
    // by that same paint. A paint that only shows what was presented does
    // not run it.
    std::function<void()> OnPaint;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(int x, int y)> OnMouseDown;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage Pixels;
    int Scale = 1; // pixels of the image to each logical pixel
    std::uint64_t Version = 0;
    // Presented since the last paint, which will show it.
    QRegion Presented;
    bool Painting = false;
};
