#include "dialog_style.h"

#include "window_placement.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace {

// A dialog is centred over its owner, frame over frame, the first time it is
// shown: Qt's own centring guesses the frame's size. Moving a hidden dialog
// to where it stands marks it as placed, so its next showing keeps that place
// instead of centring it again.
class TPlaceKeeper : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = static_cast<QWidget*>(watched);
        if (event->type() == QEvent::Show && !dialog->testAttribute(Qt::WA_Moved) &&
            dialog->parentWidget())
            CenterOver(dialog, dialog->parentWidget()->window());
        else if (event->type() == QEvent::Hide)
            dialog->move(dialog->pos());
        return false;
    }
};

} // namespace

void SetUpDialog(QDialog* dialog, int clientWidth, int clientHeight) {
    // "MS Sans Serif" is rare on Linux; DejaVu Sans is on every desktop.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    dialog->setFont(font);
    dialog->setBackgroundRole(QPalette::Button);
    dialog->setAutoFillBackground(true);
    dialog->setFixedSize(clientWidth, clientHeight);
    dialog->setModal(true);
    dialog->installEventFilter(new TPlaceKeeper(dialog));
}

QLabel* AddLabel(QWidget* dialog, const char* name, const QString& text, QRect place) {
    return Placed(new QLabel(text, dialog), name, place);
}

QPushButton* AddButton(QWidget* dialog, const char* name, const QString& caption, QRect place) {
    return Placed(new QPushButton(caption, dialog), name, place);
}
