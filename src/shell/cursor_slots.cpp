#include "cursor_slots.h"

#include <QPixmap>
#include <QWidget>

namespace {

QCursor LoadHandCursor() {
    // The hot spot sits on the tip of the pointing finger.
    return QCursor(QPixmap(QStringLiteral(":/shell/HAND.png")), 3, 5);
}

} // namespace

TCursorSlots::TCursorSlots(QWidget* clientArea)
    : Slots{QCursor(Qt::ArrowCursor), LoadHandCursor(), LoadHandCursor(), LoadHandCursor()},
      ClientArea(clientArea) {
    SetCursorSlot(1);
}

void TCursorSlots::SetCursorSlot(int slot) {
    if (slot < 1 || slot > SlotCount)
        return;
    Current = slot;
    if (ClientArea)
        ClientArea->setCursor(Cursor(slot));
}
