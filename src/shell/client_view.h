#pragma once

#include "presentation_window.h"

#include <QImage>
#include <QWidget>
#include <functional>

// The main window's client area: the pixels the display presents, shown at
// integer scale without smoothing, and the pointer's events over them.
class TClientView final : public QWidget, public TPresentationWindow {
public:
    TClientView(TPixelSize size, QWidget* parent);

    TPixelSize ClientSize() const override;
    TPixelPoint ClientToScreen(TPixelPoint client) const override;
    TPixelMemory ClientPixels() override;
    void PixelsChanged(const TRect& clientRect) override;
    void SetClientSize(TPixelSize size) override;
    TRect FrameRect() const override;
    void MoveFrameTo(TPixelPoint topLeft) override;
    TRect WorkArea() const override;
    TPixelSize ScreenSize() const override;

    // Runs before each paint shows the pixels; what it presents is shown by
    // that same paint.
    std::function<void()> OnPaint;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void(int x, int y)> OnMouseDown;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage Pixels;
    bool Painting = false;
};
