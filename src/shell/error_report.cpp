/*
 * Builds the text of an error box from a failed step and a result code, then shows that text in a
 * modal stop box.
 */
#include "error_report.h"

#include "direct_draw_error_text.h"
#include "message_box.h"

// For example, step "InitDirectDraw" with code DD_OK gives "InitDirectDraw: \rThe request
// completed successfully.".
std::string ErrorReportText(THResult code, std::string_view step) {
    std::string text(step);
    text += ": ";
    text += '\r';
    text += DirectDrawErrorText(code);
    return text;
}

void ShowErrorReport(QWidget* owner, const std::string& caption, THResult code,
                     std::string_view step) {
    MessageBoxA(owner, ErrorReportText(code, step).c_str(), caption.c_str(), MB_ICONERROR | MB_OK);
}
