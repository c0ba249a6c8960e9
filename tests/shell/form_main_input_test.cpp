#include "client_view.h"
#include "display.h"
#include "form_main_fixture.h"

#include <QTest>
#include <QTime>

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
