#include "application_setup.h"

#include <QApplication>
#include <QIcon>
#include <algorithm>
#include <gtest/gtest.h>

// Qt appends an application display name to the caption of every window on
// X11 and Wayland ("Настройки игры — Тумбики"): none is set, so each window
// shows its own caption, and the main window's is the application's title.
TEST(SetUpApplication, GivesTheApplicationItsVersionDesktopEntryAndIconAndLeavesCaptionsAlone) {
    SetUpApplication();
    EXPECT_EQ(QApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(QApplication::applicationVersion(), QStringLiteral(TUMBIKI_VERSION));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(TUMBIKI_APP_ID));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> drawn{{16, 16}, {22, 22}, {24, 24},   {32, 32},
                             {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    QList<QSize> sizes = icon.availableSizes();
    std::ranges::sort(sizes, {}, &QSize::width);
    EXPECT_EQ(sizes, drawn) << "every size drawn, none scaled from another";
    for (const QSize& size : drawn)
        EXPECT_EQ(icon.pixmap(size).size(), size);
}
