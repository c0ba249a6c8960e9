#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the command line asks for. The game itself takes no arguments:
// --help and --version answer and end the program; anything else it does not
// know ends it with one line of error and status 2. Either way the program
// ends before any window exists.
struct TCommandLine {
    // Set when the program is to end at once, with this status, after
    // writing Output to standard output and Error to standard error.
    std::optional<int> ExitStatus{};
    QString Output{};
    QString Error{};
    // Not empty: save the first frame into this file instead of playing.
    QString ScreenshotFile{};
};

inline constexpr int UsageErrorStatus = 2;

// Reads the command line's arguments, the program first. The help text
// needs an application object.
TCommandLine ReadCommandLine(const QStringList& arguments);
