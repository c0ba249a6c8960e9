#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TPictureButton;

// The about dialog: the program's name, version and credits between two
// pictures. Enter and OkButton close it; Esc does nothing.
class TAboutForm : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* parent = nullptr);

    TPictureButton* LeftImgSpeedButton;
    TPictureButton* RightImgSpeedButton;
    QLabel* NameLabel;
    QLabel* VerLabel;
    QLabel* AuthorLabel;
    QLabel* GraphicLabel;
    QPushButton* OkButton;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OkButtonClick();
};
