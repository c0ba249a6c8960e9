/*
 * Checks that LocalTimeOfDay reads the local clock to the millisecond by placing its reading
 * between two QTime readings, and skips a run that crosses midnight.
 */
#include "local_clock.h"

#include <QTime>
#include <gtest/gtest.h>

TEST(LocalTimeOfDay, ReadsTheLocalWallClockToTheMillisecond) {
    const QTime before = QTime::currentTime();
    const TTimeOfDay now = LocalTimeOfDay();
    const QTime after = QTime::currentTime();
    if (after < before)
        GTEST_SKIP() << "read across midnight";
    const QTime read(now.Hour, now.Minute, now.Second, now.Millisecond);
    ASSERT_TRUE(read.isValid());
    EXPECT_LE(before, read);
    EXPECT_LE(read, after);
}
