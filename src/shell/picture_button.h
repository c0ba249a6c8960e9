#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A raised button face with a picture at its left edge, centred from top to
// bottom. It takes no focus; clicking it does nothing.
class TPictureButton : public QAbstractButton {
public:
    TPictureButton(const QPixmap& picture, QWidget* parent);

    const QPixmap Picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};
