#pragma once

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

// The main window's menu: "Игра" with the game commands, the settings and
// exit, and "Помощь" with the about box. No item is ever disabled, hidden or
// checked: each command decides for itself whether it applies.
struct TMainMenu {
    explicit TMainMenu(QMainWindow* window);

    QMenuBar* CornersMainMenu;
    QMenu* GameMenu;
    QAction* StartMenu;
    QAction* SkipMenu;
    QAction* GameOverMenu;
    QAction* CmpGameMenu;
    QAction* Sep1Menu;
    QAction* SetupMenu;
    QAction* Sep2Menu;
    QAction* CloseMenu;
    QMenu* HelpMenu;
    QAction* AboutMenu;
};
