#include "form_main.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Тумбики"));
    TFormMain formMain;
    formMain.show();
    return QApplication::exec();
}
