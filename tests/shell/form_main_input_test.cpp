#include "client_view.h"
#include "direct_draw_test_control.h"
#include "display.h"
#include "form_main_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The centre of a board cell in client pixels: a 30-pixel status strip
// above cells 50 pixels apart.
QPoint CellCentre(int x, int y) {
    return {(x - 1) * 50 + 25, 30 + (y - 1) * 50 + 25};
}

std::uint32_t PixelAt(TClientView& client, QPoint point) {
    const TPixelMemory pixels = client.ClientPixels();
    const auto* row =
        reinterpret_cast<const std::uint32_t*>(pixels.Bits + point.y() * pixels.Pitch);
    return row[point.x()];
}

} // namespace

TEST_F(FormMainTest, ThePointerReachesPlayControl) {
    QTest::mouseMove(FormMain.Client, CellCentre(8, 8));
    EXPECT_EQ(FormMain.CurrentCursorSlot(), 2) << "the hand over the human's piece";
    QTest::mouseClick(FormMain.Client, Qt::RightButton, {}, CellCentre(8, 7));
    EXPECT_EQ(Game.ActiveX, 8) << "any button selects";
    EXPECT_EQ(Game.ActiveY, 7);
    QTest::mouseMove(FormMain.Client, CellCentre(1, 1));
    EXPECT_EQ(FormMain.CurrentCursorSlot(), 1);
}

TEST_F(FormMainTest, F2StartsANewGame) {
    FormMain.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&FormMain));
    QTest::keyClick(&FormMain, Qt::Key_F2);
    EXPECT_EQ(Game.HumanSide, 2) << "the sides swap";
    EXPECT_EQ(Game.GamePhase, PhaseComputerMoving);
}

TEST_F(FormMainTest, ThePictureOfTheGameReachesTheClientArea) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormMain));
    FormMain.Client->repaint();
    const std::uint32_t black = 0xFF000000;
    EXPECT_NE(PixelAt(*FormMain.Client, CellCentre(4, 4)), black);
    EXPECT_NE(PixelAt(*FormMain.Client, {5, 5}), black) << "the status strip";
    const QImage shown = FormMain.Client->grab().toImage();
    EXPECT_EQ(shown.pixel(CellCentre(4, 4)) | black, PixelAt(*FormMain.Client, CellCentre(4, 4)));
}

TEST_F(FormMainTest, TheDisplayFollowsTheWindowWhenItMoves) {
    FormMain.move(FormMain.pos() + QPoint(37, 23));
    QCoreApplication::processEvents();
    const QPoint topLeft = FormMain.Client->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(FormMain.GetDisplay()->GetWindowRect(),
              (TRect{topLeft.x(), topLeft.y(), topLeft.x() + 404, topLeft.y() + 434}));
}

TEST_F(FormMainTest, TicksRunWhileTheTimerIsOn) {
    const int blinkTimer = Game.BlinkTimer;
    QTest::qWait(3 * TFormMain::FrameInterval);
    EXPECT_NE(Game.BlinkTimer, blinkTimer) << "the blink countdown moves every tick";
}

namespace {

IDirectDrawTestControl* TestControl(const TDirectDrawLoader& loader) {
    using TGetControl = IDirectDrawTestControl* (*)();
    return reinterpret_cast<TGetControl>(
        GetProcAddress(loader.DirectDrawLibrary, "DirectDrawTestControl"))();
}

} // namespace

// The display changes mode and the graphics cannot be made again: the first
// tick that presents a frame shows two error boxes. A click that reaches the
// window while they are open, as one queued before them would, is dropped,
// no other tick runs, and the program is asked to end.
TEST_F(FormMainTest, InputDuringATickIsDroppedAndAFailedRecoveryEndsTheProgram) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormMain));
    QCoreApplication::processEvents();
    IDirectDrawTestControl* control = TestControl(Loader);
    control->ChangeDisplayMode(TDisplayFormat::Rgb565);
    control->FailCall(TDirectDrawOperation::DirectDrawCreateEx, 1, E_FAIL);
    QStringList texts;
    QList<int> selectedDuringBoxes;
    QList<int> blinkTimerDuringBoxes;
    // The boxes run loops of their own, inside the tick: only a timer reaches
    // them. Each is left open for a few frame intervals.
    QElapsedTimer openFor;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (!openFor.isValid()) {
            openFor.start();
            blinkTimerDuringBoxes << Game.BlinkTimer;
            QTest::mouseClick(FormMain.Client, Qt::LeftButton, {}, CellCentre(8, 7));
        }
        if (openFor.elapsed() < 4 * TFormMain::FrameInterval)
            return;
        openFor.invalidate();
        selectedDuringBoxes << Game.ActiveX;
        blinkTimerDuringBoxes << Game.BlinkTimer;
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    const bool ended = QTest::qWaitFor([&] { return texts.size() == 2; }, 5000);
    control->Reset();
    ASSERT_TRUE(ended);
    EXPECT_EQ(texts[0], QStringLiteral("CreateWindowedDisplay: \nGeneric failure."));
    EXPECT_EQ(texts[1], QStringLiteral("InitDirectDraw: \nGeneric failure."));
    EXPECT_EQ(selectedDuringBoxes, (QList<int>{0, 0}));
    ASSERT_EQ(blinkTimerDuringBoxes.size(), 4);
    EXPECT_EQ(blinkTimerDuringBoxes[0], blinkTimerDuringBoxes[1]) << "no tick inside the tick";
    EXPECT_EQ(blinkTimerDuringBoxes[2], blinkTimerDuringBoxes[3]);
    EXPECT_FALSE(FormMain.MainTimer->isActive());
    EXPECT_EQ(FormMain.GetDisplay(), nullptr);
}
