/*
 * Checks the main menu that TFormMain builds. A bar inside the window holds Game and Help menus.
 * The Game items and separators come in a fixed order with their object names and Russian
 * captions, and a single About item sits under Help. F2 is the only shortcut, and every item is
 * enabled, visible and not checkable.
 */
#include "form_main.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

struct TItemCase {
    // Pointer to the TMainMenu member that must hold the action at this position.
    QAction* TMainMenu::*Item;
    const char* Name;
    const char* Caption; // empty for a separator
};

QList<QAction*> ItemsOf(const QMenu* menu) {
    return menu->actions();
}

} // namespace

TEST(MainMenu, GameAndHelpMenusHoldTheirItemsInOrder) {
    TFormMain formMain;
    const TMainMenu& menu = formMain.Menu;
    EXPECT_FALSE(menu.CornersMainMenu->isNativeMenuBar()) << "the bar stays in the window";
    ASSERT_EQ(menu.CornersMainMenu->actions().size(), 2);
    EXPECT_EQ(menu.CornersMainMenu->actions()[0]->menu(), menu.GameMenu);
    EXPECT_EQ(menu.CornersMainMenu->actions()[1]->menu(), menu.HelpMenu);
    EXPECT_EQ(menu.GameMenu->title(), QStringLiteral("Игра"));
    EXPECT_EQ(menu.HelpMenu->title(), QStringLiteral("Помощь"));
    const TItemCase gameItems[] = {
        {&TMainMenu::StartMenu, "StartMenu", "Новая игра"},
        {&TMainMenu::SkipMenu, "SkipMenu", "Пропустить ход"},
        {&TMainMenu::GameOverMenu, "GameOverMenu", "Сдаюсь"},
        {&TMainMenu::CmpGameMenu, "CmpGameMenu", "Доиграть за меня"},
        {&TMainMenu::Sep1Menu, "Sep1Menu", ""},
        {&TMainMenu::SetupMenu, "SetupMenu", "Настройки..."},
        {&TMainMenu::Sep2Menu, "Sep2Menu", ""},
        {&TMainMenu::CloseMenu, "CloseMenu", "Выход"},
    };
    const QList<QAction*> shown = ItemsOf(menu.GameMenu);
    ASSERT_EQ(shown.size(), static_cast<qsizetype>(std::size(gameItems)));
    // Each position must hold the very action stored in its member, with the expected object name
    // and caption.
    for (std::size_t i = 0; i < std::size(gameItems); ++i) {
        const TItemCase& item = gameItems[i];
        SCOPED_TRACE(item.Name);
        EXPECT_EQ(shown[i], menu.*item.Item);
        EXPECT_EQ(shown[i]->objectName(), QLatin1String(item.Name));
        // !*item.Caption is true only for an empty caption, which is where a separator is
        // expected.
        EXPECT_EQ(shown[i]->isSeparator(), !*item.Caption);
        EXPECT_EQ(shown[i]->text(), QString::fromUtf8(item.Caption));
    }
    ASSERT_EQ(ItemsOf(menu.HelpMenu).size(), 1);
    EXPECT_EQ(ItemsOf(menu.HelpMenu)[0], menu.AboutMenu);
    EXPECT_EQ(menu.AboutMenu->text(), QStringLiteral("О программе..."));
}

TEST(MainMenu, OnlyNewGameHasAShortcutF2AndNoItemIsDisabledOrChecked) {
    TFormMain formMain;
    const TMainMenu& menu = formMain.Menu;
    EXPECT_EQ(menu.StartMenu->shortcut(), QKeySequence(Qt::Key_F2));
    for (const QMenu* submenu : {menu.GameMenu, menu.HelpMenu}) {
        for (const QAction* item : submenu->actions()) {
            SCOPED_TRACE(item->objectName().toStdString());
            // StartMenu is skipped here because it carries F2, which is checked above.
            if (item != menu.StartMenu) {
                EXPECT_TRUE(item->shortcut().isEmpty());
            }
            EXPECT_TRUE(item->isEnabled());
            EXPECT_TRUE(item->isVisible());
            EXPECT_FALSE(item->isCheckable());
        }
    }
}
