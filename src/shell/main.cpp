#include "application_setup.h"
#include "direct_draw_library.h"
#include "form_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // Loaded before any window exists and freed after the last is gone.
    const TDirectDrawLoader directDraw;
    // Whole device pixels per scene pixel keep the picture crisp.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    SetUpApplication();
    TFormMain formMain(directDraw.DirectDrawCreateEx);
    formMain.show();
    return QApplication::exec();
}
