#include "direct_draw_library.h"
#include "form_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Loaded before any window exists and freed after the last is gone.
    const TDirectDrawLoader directDraw;
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Тумбики"));
    TFormMain formMain;
    formMain.show();
    return QApplication::exec();
}
