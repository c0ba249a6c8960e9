#include "client_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {

// Black, with the unused byte 0xFF as the display's pixel format wants it.
constexpr QRgb Black = 0xFF000000;

QImage BlackImage(TPixelSize size) {
    QImage image(size.Width, size.Height, QImage::Format_RGB32);
    image.fill(Black);
    return image;
}

} // namespace

TClientView::TClientView(TPixelSize size, QWidget* parent)
    : QWidget(parent), Pixels(BlackImage(size)) {
    setObjectName(QStringLiteral("ClientView"));
    setFixedSize(size.Width, size.Height);
    setMouseTracking(true);
    // Every pixel is painted from the image; nothing shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TPixelSize TClientView::ClientSize() const {
    return {Pixels.width(), Pixels.height()};
}

TPixelPoint TClientView::ClientToScreen(TPixelPoint client) const {
    const QPoint screen = mapToGlobal(QPoint(client.X, client.Y));
    return {screen.x(), screen.y()};
}

TPixelMemory TClientView::ClientPixels() {
    return {Pixels.bits(), Pixels.width(), Pixels.height(), static_cast<int>(Pixels.bytesPerLine()),
            TPixelFormat{32, 0xFF0000, 0x00FF00, 0x0000FF}};
}

// A paint in progress shows the new pixels itself; asking for another paint
// from inside it would paint forever.
void TClientView::PixelsChanged(const TRect& clientRect) {
    ++Version;
    if (Painting)
        return;
    const QRect changed(clientRect.Left, clientRect.Top, clientRect.Width(), clientRect.Height());
    Presented += changed;
    update(changed);
}

void TClientView::SetClientSize(TPixelSize size) {
    if (size == ClientSize())
        return;
    Pixels = BlackImage(size);
    ++Version;
    setFixedSize(size.Width, size.Height);
    window()->adjustSize();
}

TRect TClientView::FrameRect() const {
    const QRect frame = window()->frameGeometry();
    return {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
}

void TClientView::MoveFrameTo(TPixelPoint topLeft) {
    window()->move(topLeft.X, topLeft.Y);
}

TRect TClientView::WorkArea() const {
    const QRect area = screen()->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

TPixelSize TClientView::ScreenSize() const {
    const QSize size = screen()->geometry().size();
    return {size.width(), size.height()};
}

void TClientView::paintEvent(QPaintEvent* event) {
    const bool asked = !event->region().subtracted(Presented).isEmpty();
    Presented = QRegion();
    Painting = true;
    if (asked && OnPaint)
        OnPaint();
    Painting = false;
    // Logical pixels map onto whole device pixels (the scale factor is
    // rounded at start-up), so no smoothing is wanted or done.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(rect(), Pixels);
}

void TClientView::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(event->position().toPoint().x(), event->position().toPoint().y());
}

void TClientView::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event->position().toPoint().x(), event->position().toPoint().y());
}
