/*
 * Tests ReportError and the MessageBoxA it reports through. The text is the step, a colon, a
 * space, a carriage return and the code's sentence. The caption is the window's current title, and
 * the box has an owner only while the window is on screen. MessageBoxA opens a QMessageBox in
 * which the carriage return becomes a line break and markup stays plain text. Flags it does not
 * support make it return 0 without opening a box.
 */
#include "error_report.h"
#include "form_main.h"
#include "form_main_fixture.h"
#include "message_box.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

// The window is not on screen, as at start-up: the box stands alone.
TEST(ReportError, ShowsTheStepAndTheCodeTextInAStopBoxUnderTheWindowsCaption) {
    TFormMain formMain;
    const TMessageBoxCapture capture;
    // E_POINTER is not in the text table, so this first box carries the fallback sentence.
    formMain.ReportError(E_POINTER, "SetColorKey");
    formMain.ReportError(E_FAIL, "InitDirectDraw");
    // The title changes between two reports, which shows the caption is read at each report, not
    // once.
    formMain.setWindowTitle(QStringLiteral("Тумбики 2"));
    formMain.ReportError(E_FAIL, "InitDirectDraw");
    ASSERT_EQ(capture.Boxes.size(), 3u);
    EXPECT_EQ(capture.Boxes[0].Text, "SetColorKey: \rUnrecognized Error");
    EXPECT_EQ(capture.Boxes[0].Caption, "Тумбики");
    EXPECT_EQ(capture.Boxes[0].Owner, nullptr);
    EXPECT_EQ(capture.Boxes[0].Type, MB_ICONERROR | MB_OK);
    EXPECT_EQ(capture.Boxes[1].Text, "InitDirectDraw: \rGeneric failure.");
    EXPECT_EQ(capture.Boxes[2].Caption, "Тумбики 2") << "the window's current caption";
}

TEST_F(FormMainTest, ReportErrorOwnsTheBoxToTheWindowOnScreen) {
    const TMessageBoxCapture capture;
    FormMain.ReportError(E_FAIL, "InitDirectDraw");
    ASSERT_EQ(capture.Boxes.size(), 1u);
    EXPECT_EQ(capture.Boxes[0].Owner, &FormMain);
}

TEST(ReportError, TheTextJoinsStepColonSpaceCarriageReturnAndCodeText) {
    EXPECT_EQ(ErrorReportText(DDERR_SURFACELOST, "CreateSurfaceFromBitmap"),
              "CreateSurfaceFromBitmap: \rAccess to this surface is being refused because the "
              "surface memory is gone. The DirectDrawSurface object representing this surface "
              "should have Restore called on it.");
    // Code 0 with an empty step still gives the separator and the success sentence.
    EXPECT_EQ(ErrorReportText(0, ""), ": \rThe request completed successfully.");
}

namespace {

// Holds what the open box showed, filled in by the timer callback before it presses OK.
struct TShownBox {
    QString Text;
    QString Title;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int Buttons = 0;
    bool Modal = false;
    QWidget* Parent = nullptr;
    Qt::TextFormat Format = Qt::AutoText;
};

} // namespace

// Reads the box the call opens and presses its OK, with a deadline so that a
// box that never opens cannot hang the test.
TEST(MessageBox, ShowsAModalStopBoxWithOkOnlyAndTheTextAsWrittenBrokenAtALoneCarriageReturn) {
    TFormMain formMain;
    auto* shown = new TShownBox;
    auto* timer = new QTimer;
    QElapsedTimer deadline;
    deadline.start();
    // MessageBoxA runs its own modal loop, so only a timer callback can inspect and close the box.
    // It polls every 10 ms, and the deadline is captured by copy, so it keeps counting from the
    // same start.
    QObject::connect(timer, &QTimer::timeout, [timer, shown, deadline] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Before 5000 ms with no box, it waits for the next poll. After that it stops without a
        // record, so the expectations below fail instead of hanging.
        if (!box && deadline.elapsed() < 5000)
            return;
        timer->stop();
        if (!box)
            return;
        *shown = {box->text(),      box->windowTitle(),
                  box->icon(),      static_cast<int>(box->buttons().size()),
                  box->isModal(),   box->parentWidget(),
                  box->textFormat()};
        box->button(QMessageBox::Ok)->click();
    });
    timer->start(10);
    const int answer =
        MessageBoxA(&formMain, "<b>Step</b>: \rWhat went wrong", "Тумбики", MB_ICONERROR | MB_OK);
    delete timer;
    EXPECT_EQ(answer, IDOK);
    // The lone \r has become \n, and the <b> tags arrived untouched.
    EXPECT_EQ(shown->Text, QStringLiteral("<b>Step</b>: \nWhat went wrong"));
    EXPECT_EQ(shown->Format, Qt::PlainText) << "markup is shown as written";
    EXPECT_EQ(shown->Title, QStringLiteral("Тумбики"));
    EXPECT_EQ(shown->Icon, QMessageBox::Critical);
    EXPECT_EQ(shown->Buttons, 1);
    EXPECT_TRUE(shown->Modal);
    EXPECT_EQ(shown->Parent, &formMain);
    delete shown;
}

TEST(MessageBox, RefusesButtonsAndIconsItDoesNotOffer) {
    const TMessageBoxCapture capture;
    // 0x1 and 0x40 lie outside MB_ICONERROR | MB_OK; each call returns 0 and records no box.
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", 0x1), 0);
    EXPECT_EQ(MessageBoxA(nullptr, "text", "caption", 0x40), 0);
    EXPECT_TRUE(capture.Boxes.empty());
}
