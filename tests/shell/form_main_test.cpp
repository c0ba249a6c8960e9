/*
 * Exercises TFormMain through the FormMainTest fixture and WithModal. It checks the first game's
 * state and its 40 ms frame timer, the fixed 404 by 434 client area and centring. It also checks
 * that the timer pauses while a menu or dialog is open, how the settings dialog starts or skips a
 * new game, closing, and the cursor slots. Last come a failed start without the surface library
 * and which paints draw a frame. Dialogs are driven from inside their modal loops by the second
 * callback given to WithModal.
 */
#include "client_view.h"
#include "direct_draw_library.h"
#include "form_main.h"
#include "form_main_fixture.h"
#include "message_box.h"
#include "modal_driver.h"
#include "setup_form.h"

#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

TEST_F(FormMainTest, StartsTheFirstGameWithTheHumanMovingFirstAndTheTimerRunning) {
    EXPECT_EQ(Game.HumanSide, 1);
    EXPECT_EQ(Game.GamePhase, PhaseWaitingForHuman);
    EXPECT_TRUE(FormMain.MainTimer->isActive());
    // An interval of 40 ms between ticks gives 25 frames a second.
    EXPECT_EQ(FormMain.MainTimer->interval(), 40);
    EXPECT_EQ(FormMain.CurrentCursorSlot(), 1);
    EXPECT_EQ(FormMain.windowTitle(), QStringLiteral("Тумбики"));
}

TEST_F(FormMainTest, TheClientAreaIsExactly404By434AndTheWindowCannotBeResized) {
    EXPECT_EQ(FormMain.centralWidget(), FormMain.Client);
    EXPECT_EQ(FormMain.Client->size(), QSize(404, 434));
    EXPECT_EQ(FormMain.Client->ClientSize(), (TPixelSize{404, 434}));
    // The client sits directly under the menu bar, at the window's left edge.
    EXPECT_EQ(FormMain.Client->mapTo(&FormMain, QPoint(0, 0)),
              QPoint(0, FormMain.menuBar()->height()))
        << "the menu bar above, nothing else around";
    // Equal minimum and maximum sizes fix the window's size; its height is the client's 434 plus
    // the menu bar.
    EXPECT_EQ(FormMain.minimumSize(), FormMain.maximumSize());
    EXPECT_EQ(FormMain.size(), QSize(404, 434 + FormMain.menuBar()->height()));
    EXPECT_FALSE(FormMain.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(FormMain.windowFlags() & Qt::WindowMinimizeButtonHint);
}

TEST_F(FormMainTest, TheWindowIsCentredOnTheScreen) {
    const QRect screen = FormMain.screen()->geometry();
    const QRect frame = FormMain.frameGeometry();
    // Centred means equal space on either side: on a 1920-wide screen, a 420-wide frame starts at
    // (1920 - 420) / 2 = 750.
    EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

TEST_F(FormMainTest, AnOpenMenuPausesTheTimerUntilItCloses) {
    for (QMenu* menu : {FormMain.Menu.GameMenu, FormMain.Menu.HelpMenu}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        // popup opens the menu without a loop of its own, so the timer can be checked while the
        // menu is open and again after hide.
        menu->popup(FormMain.mapToGlobal(QPoint(0, 0)));
        EXPECT_FALSE(FormMain.MainTimer->isActive());
        menu->hide();
        EXPECT_TRUE(FormMain.MainTimer->isActive());
    }
}

TEST_F(FormMainTest, AboutPausesTheTimerWhileItIsOpen) {
    bool pausedWhileOpen = false;
    // The callback runs inside the dialog's modal loop, the only point at which the paused timer
    // can be seen.
    EXPECT_TRUE(WithModal([&] { FormMain.AboutMenuClick(); },
                          [&](QWidget* dialog) {
                              pausedWhileOpen = !FormMain.MainTimer->isActive();
                              dialog->close();
                          }));
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(FormMain.MainTimer->isActive());
}

TEST_F(FormMainTest, AcceptedSettingsStartANewGameWithTheNewHomeAndLevel) {
    bool pausedWhileOpen = false;
    EXPECT_TRUE(WithModal([&] { FormMain.SetupMenuClick(); },
                          [&](QWidget*) {
                              pausedWhileOpen = !FormMain.MainTimer->isActive();
                              // Index 0 of each combo box gives home width 1, height 1 and level
                              // 1, as checked below.
                              FormMain.SetupForm->HomeXSizeComboBox->setCurrentIndex(0);
                              FormMain.SetupForm->HomeYSizeComboBox->setCurrentIndex(0);
                              FormMain.SetupForm->LevelComboBox->setCurrentIndex(0);
                              FormMain.SetupForm->OkButton->click();
                          }));
    EXPECT_TRUE(pausedWhileOpen);
    EXPECT_TRUE(FormMain.MainTimer->isActive());
    EXPECT_EQ(Game.Settings.HomeWidth, 1);
    EXPECT_EQ(Game.Settings.HomeHeight, 1);
    EXPECT_EQ(Game.Settings.Level, 1);
    // A 1 by 1 home holds a single piece.
    EXPECT_EQ(Game.PieceCount(), 1);
    EXPECT_EQ(Game.HumanSide, 2) << "a new game swaps the sides";
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving) << "the computer, now first, is moving";
}

TEST_F(FormMainTest, UnchangedSettingsAcceptedStillStartANewGame) {
    WithModal([&] { FormMain.SetupMenuClick(); },
              [&](QWidget*) { FormMain.SetupForm->OkButton->click(); });
    // 4, 2 and 3 are the settings in force at start, kept because nothing was changed before OK.
    EXPECT_EQ(Game.Settings.HomeWidth, 4);
    EXPECT_EQ(Game.Settings.HomeHeight, 2);
    EXPECT_EQ(Game.Settings.Level, 3);
    EXPECT_EQ(Game.HumanSide, 2);
}

TEST_F(FormMainTest, CancelledSettingsShowTheValuesInForceAndChangeNothing) {
    // Settings {2, 3, 1} show as combo indices 1, 2 and 0, since each index is one less than its
    // value.
    Game.Settings = {2, 3, 1};
    const TGrid8<std::int8_t> board = Game.PieceBoard;
    int shownWidth = 0;
    int shownHeight = 0;
    int shownLevel = 0;
    WithModal([&] { FormMain.SetupMenuClick(); },
              [&](QWidget*) {
                  shownWidth = FormMain.SetupForm->HomeXSizeComboBox->currentIndex();
                  shownHeight = FormMain.SetupForm->HomeYSizeComboBox->currentIndex();
                  shownLevel = FormMain.SetupForm->LevelComboBox->currentIndex();
                  // This change is made and then cancelled, so HomeWidth must stay 2.
                  FormMain.SetupForm->HomeXSizeComboBox->setCurrentIndex(3);
                  FormMain.SetupForm->CancelButton->click();
              });
    EXPECT_EQ(shownWidth, 1);
    EXPECT_EQ(shownHeight, 2);
    EXPECT_EQ(shownLevel, 0);
    EXPECT_EQ(Game.Settings.HomeWidth, 2);
    EXPECT_EQ(Game.HumanSide, 1) << "no new game";
    EXPECT_TRUE(Game.PieceBoard == board);
    EXPECT_TRUE(FormMain.MainTimer->isActive());
}

TEST_F(FormMainTest, SettingsOpenNothingWhileAMoveRuns) {
    // In each of these phases a move or a new game is under way, so the settings must not open and
    // the timer must keep running.
    for (const TGamePhase phase : {PhaseComputerMoving, PhaseHumanMoving, PhaseNewGame}) {
        Game.GamePhase = phase;
        EXPECT_FALSE(
            WithModal([&] { FormMain.SetupMenuClick(); }, [](QWidget* dialog) { dialog->close(); }))
            << phase;
        EXPECT_TRUE(FormMain.MainTimer->isActive());
    }
}

TEST_F(FormMainTest, ClosingReleasesTheGraphicsOnceMinimisesAndLeavesMenusAlone) {
    // The first close releases the display, minimises the window and stops the timer. The second
    // close must find nothing left to release.
    FormMain.close();
    EXPECT_EQ(FormMain.GetDisplay(), nullptr);
    EXPECT_TRUE(FormMain.isMinimized());
    EXPECT_FALSE(FormMain.MainTimer->isActive());
    FormMain.close();
    const TMessageBoxCapture capture;
    // With no graphics, closing a menu must not restart the timer, as it does in the menu test
    // above.
    FormMain.Menu.GameMenu->popup(QPoint(0, 0));
    FormMain.Menu.GameMenu->hide();
    EXPECT_FALSE(FormMain.MainTimer->isActive()) << "no graphics, no frames";
    FormMain.Client->repaint();
    EXPECT_TRUE(capture.Boxes.empty()) << "a paint without graphics draws nothing";
    EXPECT_FALSE(FormMain.EndedByFailure()) << "closing is no failure";
}

TEST_F(FormMainTest, CursorSlotsHoldTheArrowAndThreeCopiesOfTheHand) {
    EXPECT_EQ(FormMain.Client->cursor().shape(), Qt::ArrowCursor);
    // Slots 2 to 4 all give the 32 by 32 hand bitmap with hot spot (3, 5); slot 1 is the arrow.
    for (const int slot : {2, 3, 4}) {
        SCOPED_TRACE(slot);
        FormMain.SetCursorSlot(slot);
        EXPECT_EQ(FormMain.CurrentCursorSlot(), slot);
        const QCursor shown = FormMain.Client->cursor();
        EXPECT_EQ(shown.shape(), Qt::BitmapCursor);
        EXPECT_EQ(shown.hotSpot(), QPoint(3, 5));
        EXPECT_EQ(shown.pixmap().size(), QSize(32, 32));
    }
    // The out-of-range slots 0, 5 and -1 leave the slot last set, 4, in place.
    for (const int outside : {0, 5, -1}) {
        FormMain.SetCursorSlot(outside);
        EXPECT_EQ(FormMain.CurrentCursorSlot(), 4) << outside;
    }
    FormMain.SetCursorSlot(1);
    EXPECT_EQ(FormMain.Client->cursor().shape(), Qt::ArrowCursor);
}

namespace {

// Runs the application's loop until it ends by itself or, failing that,
// after a deadline; the loop's exit code, 1 when the deadline ended it.
int RunLoopBriefly() {
    // The single-shot ends the loop with 1 if the window has not ended it first, so a return of 0
    // means the program asked to quit by itself.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); });
    return QApplication::exec();
}

} // namespace

TEST(FormMainStart, AMissingSurfaceLibraryReportsTwiceAndEndsTheProgram) {
    const TDirectDrawLoader missing("NoSuchLibrary.dll");
    // The loader found no library, so the DirectDrawCreateEx passed here is null and creating the
    // graphics fails when the window is shown.
    TFormMain formMain(missing.DirectDrawCreateEx);
    std::vector<TMessageBoxRecord> boxes;
    {
        // The boxes are copied out before the capture ends at the closing brace.
        const TMessageBoxCapture capture;
        formMain.show();
        boxes = capture.Boxes;
    }
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Text, "CreateWindowedDisplay: \rGeneric failure.");
    EXPECT_EQ(boxes[1].Text, "InitDirectDraw: \rGeneric failure.");
    EXPECT_EQ(boxes[1].Caption, "Тумбики");
    for (const TMessageBoxRecord& box : boxes)
        EXPECT_EQ(box.Owner, nullptr) << "centred on the screen, not over the hidden window";
    EXPECT_FALSE(formMain.MainTimer->isActive());
    EXPECT_EQ(RunLoopBriefly(), 0) << "the program ends by itself";
    EXPECT_TRUE(formMain.EndedByFailure()) << "its exit status tells of the failure";
}

// A paint that shows what a frame has just presented must not draw the scene
// a second time; one the window system asks for draws the next frame.
TEST_F(FormMainTest, OnlyPaintsTheWindowSystemAsksForDrawAFrame) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormMain));
    // The timer is stopped so that no tick draws a frame between the steps.
    FormMain.MainTimer->stop();
    QCoreApplication::processEvents();
    TBoardCell& cell = Game.Board(4, 4);
    cell.Dirty = true;
    // PixelsChanged asks for the paint that shows a just-presented region; that paint must leave
    // the dirty cell alone.
    FormMain.Client->PixelsChanged({0, 0, 10, 10});
    QCoreApplication::processEvents();
    EXPECT_TRUE(cell.Dirty) << "the paint showed the presented pixels only";
    // repaint is a paint the window system asks for, so it draws a frame and clears the cell's
    // Dirty flag.
    FormMain.Client->repaint();
    EXPECT_FALSE(cell.Dirty) << "the asked-for paint drew a frame";
}
