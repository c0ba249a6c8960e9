#include "about_form.h"

#include "dialog_style.h"
#include "gdi/fonts.h"
#include "picture_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

TPictureButton* AddPicture(QWidget* dialog, const char* name, const QString& file, QRect place) {
    return Placed(new TPictureButton(QPixmap(file), dialog), name, place);
}

// The about box's lines are bold and centred in the game's own face.
QLabel* AddLine(QWidget* dialog, const char* name, const QString& text, QRect place) {
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPixelSize(13);
    font.setBold(true);
    QLabel* label = AddLabel(dialog, name, text, place);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    InstallBundledFonts();
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QStringLiteral("О программе"));
    SetUpDialog(this, 344, 128);
    LeftImgSpeedButton =
        AddPicture(this, "LeftImgSpeedButton", ":/shell/ABOUT_LEFT.png", {8, 8, 81, 81});
    RightImgSpeedButton =
        AddPicture(this, "RightImgSpeedButton", ":/shell/ABOUT_RIGHT.png", {256, 8, 81, 81});
    NameLabel = AddLine(this, "NameLabel", "ТУМБИКИ", {96, 8, 153, 19});
    VerLabel = AddLine(this, "VerLabel", "версия 1.0", {96, 24, 153, 19});
    AuthorLabel = AddLine(this, "AuthorLabel", "программа: команда", {96, 44, 153, 19});
    GraphicLabel = AddLine(this, "GraphicLabel", "рисунки: команда", {96, 64, 153, 19});
    // Written with the Cyrillic letters О and К.
    OkButton = AddButton(this, "OkButton", QStringLiteral("ОК"), {136, 96, 75, 25});
    OkButton->setDefault(true);
    OkButton->setFocus();
    connect(OkButton, &QPushButton::clicked, this, &TAboutForm::OkButtonClick);
}

// The dialog has no cancel button, so Esc has nothing to press. The close box
// still closes it: it goes through reject(), which stays as it is.
void TAboutForm::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutForm::OkButtonClick() {
    accept();
}
