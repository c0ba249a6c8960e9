#include "application_setup.h"

#include "gdi/fonts.h"

#include <QApplication>
#include <QIcon>

void SetUpApplication() {
    QApplication::setApplicationDisplayName(QStringLiteral("Тумбики"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/shell/MAINICON.png")));
    InstallBundledFonts();
}
