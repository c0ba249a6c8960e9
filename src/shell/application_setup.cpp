#include "application_setup.h"

#include "gdi/fonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

namespace {

// The icon drawn at every size of the desktop's icon theme, so each use
// picks a picture drawn for its size.
QIcon ApplicationIcon() {
    QIcon icon;
    QDirIterator files(QStringLiteral(":/shell/icons"));
    while (files.hasNext())
        icon.addFile(files.next());
    return icon;
}

} // namespace

void SetUpApplication() {
    QApplication::setApplicationVersion(QStringLiteral(TUMBIKI_VERSION));
    // The window system matches the windows to the desktop entry by it.
    QApplication::setDesktopFileName(QStringLiteral(TUMBIKI_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    InstallBundledFonts();
}
