#pragma once

#include "direct_draw_library.h"
#include "form_main.h"

#include <gtest/gtest.h>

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
