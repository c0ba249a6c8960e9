#pragma once

#include "game_state.h"

#include <QMainWindow>

// The main window: owns the game and forwards the window's events to it.
class TFormMain : public QMainWindow {
    Q_OBJECT

public:
    explicit TFormMain(QWidget* parent = nullptr);

    static constexpr int ClientWidth = 404;
    static constexpr int ClientHeight = 434;

private:
    TGame Game;
};
