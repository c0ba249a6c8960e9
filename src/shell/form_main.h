#pragma once

#include "cursor_slots.h"
#include "direct_draw.h"
#include "error_reporter.h"
#include "game_state.h"
#include "main_menu.h"
#include "play_host.h"

#include <QMainWindow>
#include <memory>
#include <string_view>

class QTimer;
class TAboutForm;
class TClientView;
class TDisplay;
class TPlayController;
class TScene;
class TSetupForm;

// The main window: owns the game, its play control and its picture, and
// forwards the window's events, the menu's commands and the frame timer to
// them.
class TFormMain : public QMainWindow, public TPlayHost, public TErrorReporter {
    Q_OBJECT

public:
    explicit TFormMain(TDirectDrawCreateEx* directDrawCreateEx = nullptr,
                       QWidget* parent = nullptr);
    ~TFormMain() override;

    static constexpr int FrameInterval = 40; // milliseconds

    // Tells the user which step failed and why, in an error box under the
    // window's caption. Changes nothing else: the caller decides what follows.
    void ReportError(THResult code, std::string_view step) override;
    void PresentFrame() override;
    void SetCursorSlot(int slot) override;

    void SetupMenuClick();
    void CloseMenuClick();
    void AboutMenuClick();

    TGame& GetGame() { return Game; }
    // The display exists from the first showing until the window closes;
    // nullptr before and after.
    const TDisplay* GetDisplay() const;
    int CurrentCursorSlot() const { return Cursors.CurrentSlot(); }
    // The graphics failed beyond recovery and the program was asked to end:
    // its exit status must then tell whoever started it.
    bool EndedByFailure() const { return Failed; }

    TClientView* const Client;
    TMainMenu Menu;
    QTimer* const MainTimer;
    TSetupForm* const SetupForm;
    TAboutForm* const AboutForm;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void ConnectMenu();
    void ConnectClient();
    void FormShow();
    THResult InitGraphics();
    void ReleaseGraphics();
    void FormPaint();
    void FormClose();
    void MainTimerTimer();
    void TrackWindowRect();
    // The frame timer stops while a menu or a dialog runs a loop of its own,
    // but only while there are graphics to animate.
    void PauseFrames();
    void ResumeFrames();
    void EndProgram();
    // Runs a handler of input, a tick or a paint's frame unless another is
    // running: a handler that opens a box or a dialog runs a loop that goes
    // on delivering input, ticks and paints, and none of them may act on a
    // game or graphics the handler is halfway through. What arrives
    // meanwhile is dropped, as by the disabled window it stands for, but
    // nothing is greyed out.
    template <typename THandler>
    void RunAlone(THandler handler);

    TGame Game;
    TCursorSlots Cursors;
    std::unique_ptr<TScene> Scene;
    std::unique_ptr<TPlayController> Play;
    bool Shown = false;
    bool Closed = false;
    bool Busy = false; // a handler runs: see RunAlone
    bool Failed = false;
};
