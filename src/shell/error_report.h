#pragma once

#include "direct_draw_results.h"

#include <string>
#include <string_view>

class QWidget;

// What an error box says about a failed step: the step, ": ", a carriage
// return on its own, and the text of the code.
std::string ErrorReportText(THResult code, std::string_view step);

// Shows that text in a modal box owned by owner, under caption, with the stop
// icon and only an OK button.
void ShowErrorReport(QWidget* owner, const std::string& caption, THResult code,
                     std::string_view step);
