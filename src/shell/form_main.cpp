#include "form_main.h"

#include "error_report.h"

#include <QLayout>
#include <QWidget>

TFormMain::TFormMain(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Тумбики"));
    auto* client = new QWidget(this);
    client->setFixedSize(ClientWidth, ClientHeight);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TFormMain::ReportError(THResult code, std::string_view step) {
    ShowErrorReport(this, windowTitle().toStdString(), code, step);
}
