#include "setup_form.h"

#include "dialog_style.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

QComboBox* AddList(QWidget* dialog, const char* name, const QStringList& items, int selected,
                   QRect place) {
    auto* list = Placed(new QComboBox(dialog), name, place);
    list->addItems(items);
    list->setCurrentIndex(selected);
    return list;
}

// No button is a default one, so Enter in a list confirms nothing.
QPushButton* AddPlainButton(QWidget* dialog, const char* name, const QString& caption,
                            QRect place) {
    QPushButton* button = AddButton(dialog, name, caption, place);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TSetupForm::TSetupForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("SetupForm"));
    setWindowTitle(QStringLiteral("Настройки игры"));
    SetUpDialog(this, 248, 129);
    // Only a condensed face keeps the labels inside the widths the layout
    // gives them, as "MS Sans Serif" did.
    QFont narrow = font();
    narrow.setStretch(QFont::Condensed);
    setFont(narrow);
    const QStringList sizes{"1", "2", "3", "4"};
    HomeSizeLabel = AddLabel(this, "HomeSizeLabel", "Размер домика:", {8, 8, 83, 13});
    HomeXSizeLabel = AddLabel(this, "HomeXSizeLabel", "по горизонтали:", {112, 8, 82, 13});
    HomeYSizeLabel = AddLabel(this, "HomeYSizeLabel", "по вертикали:", {112, 32, 71, 13});
    LevelLabel = AddLabel(this, "LevelLabel", "Уровень компьютера:", {8, 64, 113, 13});
    // Created in the tab order: the two sizes, the level, then the buttons.
    HomeXSizeComboBox = AddList(this, "HomeXSizeComboBox", sizes, 3, {200, 8, 41, 21});
    HomeYSizeComboBox = AddList(this, "HomeYSizeComboBox", sizes, 1, {200, 32, 41, 21});
    LevelComboBox = AddList(this, "LevelComboBox", {"новичок", "любитель", "профессионал"}, 2,
                            {128, 64, 113, 21});
    OkButton = AddPlainButton(this, "OkButton", QStringLiteral("OK"), {48, 96, 75, 25});
    CancelButton =
        AddPlainButton(this, "CancelButton", QStringLiteral("Отмена"), {128, 96, 75, 25});
    connect(OkButton, &QPushButton::clicked, this, &TSetupForm::OkButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TSetupForm::CancelButtonClick);
}

// Every showing starts unconfirmed; Esc and the close box leave it so.
void TSetupForm::showEvent(QShowEvent* event) {
    Accepted = false;
    QDialog::showEvent(event);
}

// With no default button, Enter presses the button that has the focus and
// does nothing anywhere else; a dialog would otherwise look for a default
// button to press.
void TSetupForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
        button->click();
    event->accept();
}

void TSetupForm::OkButtonClick() {
    Accepted = true;
    accept();
}

void TSetupForm::CancelButtonClick() {
    reject();
}
