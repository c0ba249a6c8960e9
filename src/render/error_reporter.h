#pragma once

#include "direct_draw_results.h"

#include <string_view>

// Where the graphics tell the user that a step failed. The main window shows
// an error box; tests record the reports.
class TErrorReporter {
public:
    virtual void ReportError(THResult code, std::string_view step) = 0;

protected:
    ~TErrorReporter() = default;
};
