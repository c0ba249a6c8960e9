/*
 * Drives a modal window from inside its own event loop. A 10 ms timer is started before the
 * blocking open, hands the first active modal widget to act once, and after deadline milliseconds
 * stops polling and closes any modal still showing.
 */
#include "modal_driver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

bool WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act,
               int deadline) {
    bool acted = false;
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !acted) {
            acted = true;
            act(modal);
        } else if (clock.elapsed() > deadline) {
            poll.stop();
            if (modal)
                modal->close();
        }
    });
    poll.start(10);
    open();
    return acted;
}
