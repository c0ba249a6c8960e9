#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

// What both dialogs share: the button-face background, the small dialog
// font, a fixed client size, and a place kept between showings (centred over
// the owner only the first time).
void SetUpDialog(QDialog* dialog, int clientWidth, int clientHeight);

// A widget of a dialog's layout, with the layout's name for it, at its place.
template <typename TWidget>
TWidget* Placed(TWidget* widget, const char* name, QRect place) {
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(place);
    return widget;
}

QLabel* AddLabel(QWidget* dialog, const char* name, const QString& text, QRect place);
QPushButton* AddButton(QWidget* dialog, const char* name, const QString& caption, QRect place);
