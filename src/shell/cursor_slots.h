#pragma once

#include <QCursor>
#include <QPointer>
#include <array>

class QWidget;

// The program's cursor table: slot 1 the standard arrow, slots 2 to 4 each a
// copy of the hand. The cursor of the current slot is shown over the client
// area the table serves.
class TCursorSlots {
public:
    explicit TCursorSlots(QWidget* clientArea);

    static constexpr int SlotCount = 4;

    // A slot outside 1..SlotCount is ignored.
    void SetCursorSlot(int slot);
    int CurrentSlot() const { return Current; }
    const QCursor& Cursor(int slot) const { return Slots.at(slot - 1); }

private:
    std::array<QCursor, SlotCount> Slots;
    int Current = 1;
    QPointer<QWidget> ClientArea;
};
