/*
 * Reads the local time once and splits it into hour, minute, second and millisecond.
 */
#include "local_clock.h"

#include <QTime>

TTimeOfDay LocalTimeOfDay() {
    const QTime now = QTime::currentTime();
    return {now.hour(), now.minute(), now.second(), now.msec()};
}
