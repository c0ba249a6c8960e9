#pragma once

#include "direct_draw_test_control.h"

#include <gtest/gtest.h>

// A test of code over the surface service, linked in. Every test starts and
// ends with the display in its first format and no object of the service
// alive: a leaked reference shows as a count above zero at the end, an early
// release as one below, and the sanitizer build catches a double free.
// Subclasses let go of what they hold in ReleaseObjects.
class TLiveObjectsTest : public ::testing::Test {
protected:
    static IDirectDrawTestControl& Control() { return *DirectDrawTestControl(); }

    void SetUp() override {
        Control().Reset();
        ASSERT_EQ(Control().LiveObjectCount(), 0);
    }
    void TearDown() override {
        ReleaseObjects();
        EXPECT_EQ(Control().LiveObjectCount(), 0);
        Control().Reset();
    }

    virtual void ReleaseObjects() = 0;
};
