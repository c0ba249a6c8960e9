#pragma once

#include "direct_draw_results.h"
#include "game_state.h"

#include <QMainWindow>
#include <string_view>

// The main window: owns the game and forwards the window's events to it.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);

    static constexpr int ClientWidth = 404;
    static constexpr int ClientHeight = 434;

    // Tells the user which step failed and why, in an error box under the
    // window's caption. Changes nothing else: the caller decides what follows.
    void ReportError(THResult code, std::string_view step);

private:
    TGame Game;
};
