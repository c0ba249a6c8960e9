#pragma once

#include "direct_draw_library.h"
#include "form_main.h"

#include <QTimer>
#include <gtest/gtest.h>

// One timeout of the frame timer, delivered at once instead of when its
// interval has run out.
inline void Tick(TFormMain& form) {
    QMetaObject::invokeMethod(form.MainTimer, "timeout");
}

// A shown main window over the surface service beside the test program.
class FormMainTest : public testing::Test {
protected:
    void SetUp() override {
        FormMain.show();
        ASSERT_NE(FormMain.GetDisplay(), nullptr);
    }

    const TDirectDrawLoader Loader;
    TFormMain FormMain{Loader.DirectDrawCreateEx};
    TGame& Game = FormMain.GetGame();
};
