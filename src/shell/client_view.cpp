#include "client_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

namespace {

// Black, with the unused byte 0xFF as the display's pixel format wants it.
constexpr QRgb Black = 0xFF000000;

QImage BlackImage(TPixelSize size, int scale) {
    QImage image(size.Width, size.Height, QImage::Format_RGB32);
    image.fill(Black);
    image.setDevicePixelRatio(scale);
    return image;
}

TRect Scaled(const QRect& rect, int scale) {
    return {rect.left() * scale, rect.top() * scale, (rect.left() + rect.width()) * scale,
            (rect.top() + rect.height()) * scale};
}

} // namespace

TClientView::TClientView(TPixelSize size, QWidget* parent)
    : QWidget(parent), Pixels(BlackImage(size, 1)) {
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
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    return {origin.x() * Scale + client.X, origin.y() * Scale + client.Y};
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
    // The logical pixels that show any changed one.
    const QRect changed(QPoint(clientRect.Left / Scale, clientRect.Top / Scale),
                        QPoint((clientRect.Right + Scale - 1) / Scale - 1,
                               (clientRect.Bottom + Scale - 1) / Scale - 1));
    Presented += changed;
    update(changed);
}

double TClientView::DevicePixelRatio() const {
    return devicePixelRatioF();
}

void TClientView::SetClientSize(TPixelSize size, int scale) {
    if (size == ClientSize() && scale == Scale)
        return;
    Scale = scale;
    Pixels = BlackImage(size, scale);
    ++Version;
    setFixedSize(size.Width / scale, size.Height / scale);
    window()->adjustSize();
}

TRect TClientView::FrameRect() const {
    return Scaled(window()->frameGeometry(), Scale);
}

void TClientView::MoveFrameTo(TPixelPoint topLeft) {
    window()->move(topLeft.X / Scale, topLeft.Y / Scale);
}

TRect TClientView::WorkArea() const {
    return Scaled(screen()->availableGeometry(), Scale);
}

TPixelSize TClientView::ScreenSize() const {
    const QSize size = screen()->geometry().size() * Scale;
    return {size.width(), size.height()};
}

// On a screen of another density the picture must be drawn anew, at its
// scale, before it is shown there.
bool TClientView::event(QEvent* event) {
    if (event->type() == QEvent::ScreenChangeInternal) {
        // Asked for by the window system, even where a frame was presented.
        Presented = QRegion();
        update();
    }
    return QWidget::event(event);
}

void TClientView::paintEvent(QPaintEvent* event) {
    const bool asked = !event->region().subtracted(Presented).isEmpty();
    Presented = QRegion();
    Painting = true;
    if (asked && OnPaint)
        OnPaint();
    Painting = false;
    // Where the image's pixels are the screen's, it is shown as it is; on a
    // screen scaled by a fraction it is shrunk smoothly.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, devicePixelRatioF() != Scale);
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
