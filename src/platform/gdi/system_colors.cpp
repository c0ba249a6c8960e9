/*
 * Gives the Qt application palette's active button face and button text colours for the two
 * supported indices, falling back to light grey and black when no GUI application runs; other
 * indices give 0, and the brush carries the same colour.
 */
#include "gdi/color.h"
#include "gdi/drawing.h"
#include "gdi/qt_gui.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

TColorRef PaletteColor(QPalette::ColorRole role, TColorRef before) {
    if (!GuiApplicationRunning())
        return before;
    const QColor color = QGuiApplication::palette().color(QPalette::Active, role);
    return Rgb(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

} // namespace

TColorRef GetSysColor(int index) {
    switch (index) {
    case COLOR_BTNFACE:
        return PaletteColor(QPalette::Button, Rgb(240, 240, 240));
    case COLOR_BTNTEXT:
        return PaletteColor(QPalette::ButtonText, Rgb(0, 0, 0));
    default:
        return 0;
    }
}

TBrush GetSysColorBrush(int index) {
    return {GetSysColor(index)};
}
