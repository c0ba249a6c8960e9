#include "message_box.h"

#include "window_placement.h"

#include <QMessageBox>
#include <QShowEvent>
#include <QString>

namespace {

TMessageBoxCapture* ActiveCapture = nullptr;

constexpr std::uint32_t ButtonBits = 0x0F;
constexpr std::uint32_t IconBits = 0xF0;

// Qt breaks lines at line feeds only.
QString ShownText(const char* text) {
    QString shown = QString::fromUtf8(text ? text : "");
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// A box of no window stands in the middle of the screen. It is placed as it
// is shown, once it has taken its final size and before it is on screen.
class TMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        if (!parentWidget() && !event->spontaneous())
            CenterOnScreen(this);
    }
};

} // namespace

TMessageBoxCapture::TMessageBoxCapture() : Previous(ActiveCapture) {
    ActiveCapture = this;
}

TMessageBoxCapture::~TMessageBoxCapture() {
    ActiveCapture = Previous;
}

int MessageBoxA(QWidget* owner, const char* text, const char* caption, std::uint32_t type) {
    if ((type & ButtonBits) != MB_OK)
        return 0;
    const std::uint32_t icon = type & IconBits;
    if (icon != 0 && icon != MB_ICONERROR)
        return 0;
    if (ActiveCapture) {
        ActiveCapture->Boxes.push_back({owner, text ? text : "", caption ? caption : "", type});
        return IDOK;
    }
    TMessageBox box(icon == MB_ICONERROR ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QString::fromUtf8(caption ? caption : ""), ShownText(text), QMessageBox::Ok,
                    owner);
    // Shown as written: Qt would take a first line that looks like markup for
    // rich text and drop the line breaks.
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return IDOK;
}
