/*
 * The main window builds the game, its scene and its play controller, and routes the window's
 * events, menu commands, timer ticks and client paints to them. Nearly every route goes through
 * RunAlone, which shares one Busy flag, so only one handler acts at a time. The first showing
 * creates the graphics and starts the timer. Closing stops the timer and releases the graphics. An
 * unrecoverable graphics failure posts a quit request and sets Failed, which main turns into the
 * exit status.
 */
#include "form_main.h"

#include "about_form.h"
#include "client_view.h"
#include "error_report.h"
#include "local_clock.h"
#include "play_controller.h"
#include "scene.h"
#include "scene_geometry.h"
#include "setup_form.h"
#include "window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLayout>
#include <QMenu>
#include <QTimer>
#include <QWindow>

// Members are built in declaration order, not in this list's order. That order builds Client
// before Cursors uses it and Game before Scene and Play take references to it. Destruction runs in
// reverse, so Play and Scene go before the Game they refer to.
TFormMain::TFormMain(TDirectDrawCreateEx* directDrawCreateEx, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      Client(new TClientView({SceneWidth, SceneHeight}, this)), Menu(this),
      MainTimer(new QTimer(this)), SetupForm(new TSetupForm(this)), AboutForm(new TAboutForm(this)),
      Cursors(Client), Scene(std::make_unique<TScene>(Game, directDrawCreateEx, *this)),
      Play(std::make_unique<TPlayController>(Game, *this, LocalTimeOfDay)) {
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Тумбики"));
    setCentralWidget(Client);
    // The client area alone decides the window's size; the user cannot
    // resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    MainTimer->setObjectName(QStringLiteral("MainTimer"));
    // At 40 ms the timer fires about 25 times a second.
    MainTimer->setInterval(FrameInterval);
    MainTimer->setTimerType(Qt::PreciseTimer);
    // The timer is only connected here; FormShow starts it once the graphics exist.
    connect(MainTimer, &QTimer::timeout, this, &TFormMain::MainTimerTimer);
    ConnectMenu();
    ConnectClient();
}

TFormMain::~TFormMain() = default;

const TDisplay* TFormMain::GetDisplay() const {
    return Scene->GetDisplay();
}

THResult TFormMain::InitGraphics() {
    return Scene->InitGraphics(Client);
}

void TFormMain::ReleaseGraphics() {
    Scene->ReleaseGraphics();
}

// A failed recovery has been reported already; the program cannot go on.
void TFormMain::PresentFrame() {
    if (!Scene->PresentFrame())
        EndProgram();
}

void TFormMain::TrackWindowRect() {
    if (TDisplay* display = Scene->GetDisplay())
        display->TrackWindowRect();
}

void TFormMain::ConnectMenu() {
    // Opening either menu stops the frame timer, and closing it restarts the timer, through
    // PauseFrames and ResumeFrames.
    for (QMenu* menu : {Menu.GameMenu, Menu.HelpMenu}) {
        connect(menu, &QMenu::aboutToShow, this, &TFormMain::PauseFrames);
        connect(menu, &QMenu::aboutToHide, this, &TFormMain::ResumeFrames);
    }
    // Every menu command is wrapped in RunAlone. A click that arrives while another handler runs
    // is therefore dropped.
    const auto command = [this](QAction* item, auto handler) {
        connect(item, &QAction::triggered, this, [this, handler] { RunAlone(handler); });
    };
    command(Menu.StartMenu, [this] { Play->StartMenuClick(); });
    command(Menu.SkipMenu, [this] { Play->SkipMenuClick(); });
    command(Menu.GameOverMenu, [this] { Play->GameOverMenuClick(); });
    command(Menu.CmpGameMenu, [this] { Play->CmpGameMenuClick(); });
    command(Menu.SetupMenu, [this] { SetupMenuClick(); });
    command(Menu.CloseMenu, [this] { CloseMenuClick(); });
    command(Menu.AboutMenu, [this] { AboutMenuClick(); });
}

void TFormMain::ConnectClient() {
    Client->OnPaint = [this] { FormPaint(); };
    Client->OnMouseMove = [this](int x, int y) {
        // Capturing by reference is enough here because RunAlone calls the handler before this
        // lambda returns. The client's current size goes along with each point.
        RunAlone([&] { Play->FormMouseMove(x, y, Client->width(), Client->height()); });
    };
    Client->OnMouseDown = [this](int x, int y) {
        RunAlone([&] { Play->FormMouseDown(x, y, Client->width(), Client->height()); });
    };
}

template <typename THandler>
void TFormMain::RunAlone(THandler handler) {
    if (Busy)
        return;
    Busy = true;
    handler();
    Busy = false;
}

// A box over a window that is not on screen yet, as at start-up, would sit
// where that window's default place is; it is centred on the screen instead.
void TFormMain::ReportError(THResult code, std::string_view step) {
    // Before the first show the native window may not exist yet, so the handle is checked before
    // its visibility.
    const bool onScreen = windowHandle() && windowHandle()->isVisible();
    ShowErrorReport(onScreen ? this : nullptr, windowTitle().toStdString(), code, step);
}

void TFormMain::SetCursorSlot(int slot) {
    Cursors.SetCursorSlot(slot);
}

void TFormMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, such as a restore from minimized. Shown
    // keeps FormShow to the first showing the program itself requests.
    if (Shown || event->spontaneous())
        return;
    Shown = true;
    RunAlone([this] { FormShow(); });
}

void TFormMain::FormShow() {
    Game.NewGame();
    // Any nonzero result counts as a failure: the user is told, and the program ends without
    // starting the timer.
    if (const THResult result = InitGraphics(); result != 0) {
        ReportError(result, "InitDirectDraw");
        EndProgram();
        return;
    }
    // The window is centred only after the graphics exist, and so only after the client area has
    // its fixed size.
    CenterOnScreen(this);
    MainTimer->start();
    // When the game's HumanSide is 2, the computer makes the opening move at once.
    if (Game.HumanSide == 2)
        Play->ComputerMove();
}

void TFormMain::FormPaint() {
    // Before the first showing or after close there is no display, so the paint presents nothing.
    if (GetDisplay())
        RunAlone([this] { PresentFrame(); });
}

void TFormMain::closeEvent(QCloseEvent* event) {
    // Closed keeps FormClose to the first close, even if close events arrive again.
    if (!Closed)
        FormClose();
    Closed = true;
    QMainWindow::closeEvent(event);
}

void TFormMain::FormClose() {
    MainTimer->stop();
    ReleaseGraphics();
    showMinimized();
}

void TFormMain::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    TrackWindowRect();
}

void TFormMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    TrackWindowRect();
}

void TFormMain::keyReleaseEvent(QKeyEvent* event) {
    RunAlone([&] { Play->FormKeyUp(event->key()); });
    QMainWindow::keyReleaseEvent(event);
}

void TFormMain::MainTimerTimer() {
    RunAlone([this] { Play->MainTimerTimer(); });
}

void TFormMain::PauseFrames() {
    if (GetDisplay())
        MainTimer->stop();
}

void TFormMain::ResumeFrames() {
    if (GetDisplay())
        MainTimer->start();
}

void TFormMain::SetupMenuClick() {
    // Settings open only while the game waits for the human player; any other phase ignores the
    // command.
    if (Game.GamePhase != PhaseWaitingForHuman)
        return;
    TGameSettings& settings = Game.Settings;
    MainTimer->stop();
    // Each list index is one less than its setting. For example, HomeWidth 3 selects index 2, and
    // reading index 2 back gives 3 again.
    SetupForm->HomeXSizeComboBox->setCurrentIndex(settings.HomeWidth - 1);
    SetupForm->HomeYSizeComboBox->setCurrentIndex(settings.HomeHeight - 1);
    SetupForm->LevelComboBox->setCurrentIndex(settings.Level - 1);
    // The timer is stopped for the dialog's own loop and restarted afterwards, whether the dialog
    // was confirmed or not.
    SetupForm->exec();
    MainTimer->start();
    if (!SetupForm->Accepted)
        return;
    settings.HomeWidth = SetupForm->HomeXSizeComboBox->currentIndex() + 1;
    settings.HomeHeight = SetupForm->HomeYSizeComboBox->currentIndex() + 1;
    settings.Level = SetupForm->LevelComboBox->currentIndex() + 1;
    // Confirmed settings start a new game at once.
    Play->StartMenuClick();
}

void TFormMain::CloseMenuClick() {
    close();
}

void TFormMain::AboutMenuClick() {
    MainTimer->stop();
    AboutForm->exec();
    MainTimer->start();
}

// Asking the loop to end does not stop the caller. The request is posted, so
// it also ends a loop that has yet to start, as at start-up.
void TFormMain::EndProgram() {
    // Failed stays set, so EndedByFailure reports the failure after the loop returns.
    Failed = true;
    MainTimer->stop();
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}
