/*
 * Draws a push-button bevel with a picture at its left edge. The button cannot take keyboard
 * focus.
 */
#include "picture_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

TPictureButton::TPictureButton(const QPixmap& picture, QWidget* parent)
    : QAbstractButton(parent), Picture(picture) {
    setFocusPolicy(Qt::NoFocus);
}

void TPictureButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton face;
    face.initFrom(this);
    // The face looks pressed only while the mouse holds the button down.
    face.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, face);
    // The logical size keeps a high-density picture centred by the height it shows at. For
    // example, a button 25 high with a 16-high picture draws it at y = 4, since 9 / 2 rounds down.
    const QSize size = Picture.deviceIndependentSize().toSize();
    painter.drawPixmap(0, (height() - size.height()) / 2, Picture);
}
