#include "client_view.h"
#include "direct_draw_test_control.h"
#include "display.h"
#include "form_main_fixture.h"

#include <QApplication>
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

// The display counts its own pixels, scale to each of the window's.
TEST_F(FormMainTest, TheDisplayFollowsTheWindowWhenItMoves) {
    FormMain.move(FormMain.pos() + QPoint(37, 23));
    QCoreApplication::processEvents();
    const int scale = FormMain.GetDisplay()->GetScale();
    const QPoint topLeft = FormMain.Client->mapToGlobal(QPoint(0, 0)) * scale;
    EXPECT_EQ(
        FormMain.GetDisplay()->GetWindowRect(),
        (TRect{topLeft.x(), topLeft.y(), topLeft.x() + 404 * scale, topLeft.y() + 434 * scale}));
}

// On a screen of any whole density the client area shows the display's
// pixels one to one: as fine as the screen, at the same logical size.
TEST_F(FormMainTest, ThePictureIsAsFineAsTheScreen) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormMain));
    const int scale = FormMain.GetDisplay()->GetScale();
    EXPECT_EQ(scale, TDisplay::ScaleFor(FormMain.devicePixelRatioF()));
    EXPECT_EQ(FormMain.Client->size(), QSize(404, 434));
    EXPECT_EQ(FormMain.Client->ClientSize(), (TPixelSize{404 * scale, 434 * scale}));
    FormMain.Client->repaint();
    const QImage shown = FormMain.Client->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(404, 434) * scale);
    for (const QPoint at : {CellCentre(1, 1) * scale, CellCentre(8, 8) * scale + QPoint(1, 1),
                            QPoint(10, 10) * scale})
        EXPECT_EQ(shown.pixel(at) | 0xFF000000, PixelAt(*FormMain.Client, at)) << at.x();
}

TEST_F(FormMainTest, TheFrameTimerTicksThePlay) {
    ASSERT_TRUE(FormMain.MainTimer->isActive());
    const int blinkTimer = Game.BlinkTimer;
    Tick(FormMain);
    EXPECT_NE(Game.BlinkTimer, blinkTimer) << "the blink countdown moves every tick";
}

namespace {

IDirectDrawTestControl* TestControl(const TDirectDrawLoader& loader) {
    using TGetControl = IDirectDrawTestControl* (*)();
    return reinterpret_cast<TGetControl>(
        GetProcAddress(loader.DirectDrawLibrary, "DirectDrawTestControl"))();
}

} // namespace

// The display changes mode and the graphics cannot be made again: the next
// frame presented shows two error boxes. A click that reaches the window
// while they are open, as one queued before them would, is dropped, no tick
// runs, and the program is asked to end.
class FailedFrameTest : public FormMainTest {
protected:
    void ExpectInputDroppedWhileTheFrameFails(const std::function<void()>& present) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FormMain));
        QCoreApplication::processEvents();
        IDirectDrawTestControl* control = TestControl(Loader);
        control->ChangeDisplayMode(TDisplayFormat::Rgb565);
        control->FailCall(TDirectDrawOperation::DirectDrawCreateEx, 1, E_FAIL);
        // The boxes run loops of their own: only a timer reaches them.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [this] { AnswerBox(); });
        answer.start(10);
        present();
        const bool ended = QTest::qWaitFor([&] { return Texts.size() == 2; }, 5000);
        control->Reset();
        ASSERT_TRUE(ended);
        EXPECT_EQ(Texts[0], QStringLiteral("CreateWindowedDisplay: \nGeneric failure."));
        EXPECT_EQ(Texts[1], QStringLiteral("InitDirectDraw: \nGeneric failure."));
        EXPECT_EQ(SelectedDuringBoxes, (QList<int>{0, 0}));
        ASSERT_EQ(BlinkTimerDuringBoxes.size(), 4);
        EXPECT_EQ(BlinkTimerDuringBoxes[0], BlinkTimerDuringBoxes[1])
            << "a tick while the box is open does nothing";
        EXPECT_EQ(BlinkTimerDuringBoxes[2], BlinkTimerDuringBoxes[3]);
        EXPECT_FALSE(FormMain.MainTimer->isActive());
        EXPECT_TRUE(FormMain.EndedByFailure());
        EXPECT_EQ(FormMain.GetDisplay(), nullptr);
    }

private:
    void AnswerBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        BlinkTimerDuringBoxes << Game.BlinkTimer;
        QTest::mouseClick(FormMain.Client, Qt::LeftButton, {}, CellCentre(8, 7));
        Tick(FormMain);
        SelectedDuringBoxes << Game.ActiveX;
        BlinkTimerDuringBoxes << Game.BlinkTimer;
        Texts << box->text();
        box->button(QMessageBox::Ok)->click();
    }

    QStringList Texts;
    QList<int> SelectedDuringBoxes;
    QList<int> BlinkTimerDuringBoxes;
};

// A tick presents a frame at the latest when the eyes next blink, at most
// 31 ticks away.
TEST_F(FailedFrameTest, PresentedByATick) {
    ExpectInputDroppedWhileTheFrameFails([this] {
        for (int tick = 0; tick < 64 && FormMain.GetDisplay(); ++tick)
            Tick(FormMain);
    });
}

TEST_F(FailedFrameTest, PresentedByAPaint) {
    ExpectInputDroppedWhileTheFrameFails([this] {
        FormMain.MainTimer->stop();
        FormMain.Client->update();
    });
}
