/*
 * Builds the window's menu bar, its two menus and their items, and names each one. Each created
 * object is stored in a TMainMenu field for the window to connect.
 */
#include "main_menu.h"

#include <QMainWindow>
#include <QMenuBar>

namespace {

// Object names let the widgets be found by name later. The name must be Latin-1 text.
QMenu* AddMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* menu = bar->addMenu(caption);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

QAction* AddItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

// Separators are actions too, so each one is named like an item.
QAction* AddSeparator(QMenu* menu, const char* name) {
    QAction* separator = menu->addSeparator();
    separator->setObjectName(QLatin1String(name));
    return separator;
}

} // namespace

// menuBar() creates the window's bar if it has none, so the window owns the bar and its menus.
TMainMenu::TMainMenu(QMainWindow* window) : CornersMainMenu(window->menuBar()) {
    // A global menu of the desktop would take the bar out of the window,
    // changing the client area and the menus' show and hide notices.
    CornersMainMenu->setNativeMenuBar(false);
    CornersMainMenu->setObjectName(QStringLiteral("CornersMainMenu"));
    GameMenu = AddMenu(CornersMainMenu, "GameMenu", QStringLiteral("Игра"));
    StartMenu = AddItem(GameMenu, "StartMenu", QStringLiteral("Новая игра"));
    // F2 triggers this item without opening the menu.
    StartMenu->setShortcut(Qt::Key_F2);
    SkipMenu = AddItem(GameMenu, "SkipMenu", QStringLiteral("Пропустить ход"));
    GameOverMenu = AddItem(GameMenu, "GameOverMenu", QStringLiteral("Сдаюсь"));
    CmpGameMenu = AddItem(GameMenu, "CmpGameMenu", QStringLiteral("Доиграть за меня"));
    Sep1Menu = AddSeparator(GameMenu, "Sep1Menu");
    SetupMenu = AddItem(GameMenu, "SetupMenu", QStringLiteral("Настройки..."));
    Sep2Menu = AddSeparator(GameMenu, "Sep2Menu");
    CloseMenu = AddItem(GameMenu, "CloseMenu", QStringLiteral("Выход"));
    HelpMenu = AddMenu(CornersMainMenu, "HelpMenu", QStringLiteral("Помощь"));
    AboutMenu = AddItem(HelpMenu, "AboutMenu", QStringLiteral("О программе..."));
}
