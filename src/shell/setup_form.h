#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// The settings dialog: home width and height, and the computer's level. It
// only shows and collects values; the caller loads and applies them.
class TSetupForm : public QDialog {
    Q_OBJECT

public:
    explicit TSetupForm(QWidget* parent = nullptr);

    // True only when the dialog was last closed with OkButton.
    bool Accepted = false;

    QLabel* HomeSizeLabel;
    QLabel* HomeXSizeLabel;
    QLabel* HomeYSizeLabel;
    QLabel* LevelLabel;
    QComboBox* HomeXSizeComboBox;
    QComboBox* HomeYSizeComboBox;
    QComboBox* LevelComboBox;
    QPushButton* OkButton;
    QPushButton* CancelButton;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OkButtonClick();
    void CancelButtonClick();
};
