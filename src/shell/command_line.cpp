/*
 * Turns the arguments into a TCommandLine with QCommandLineParser. The checks run in a fixed
 * order: parse errors, stray positional arguments and an empty screenshot file end with a usage
 * error before help or version is looked at, and help wins over version. Only when none applies is
 * a screenshot file, possibly empty, returned with no exit status.
 */
#include "command_line.h"

#include <QCommandLineParser>
#include <QFileInfo>

TCommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // "-fullscreen" is one wrong option, not eight letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Тумбики, a board game against the computer: lead your creatures into "
                       "the home in the opposite corner before the computer fills yours."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and quit."));
    const QCommandLineOption screenshot(
        QStringLiteral("screenshot"),
        QStringLiteral("Start a game without showing the window, save its first picture into "
                       "<file> as a PNG image and quit."),
        QStringLiteral("file"));
    parser.addOptions({help, version, screenshot});

    // Only the file name of the program's path heads messages, e.g. "/usr/bin/tumbiki" gives
    // "tumbiki"; an empty list gives an empty name.
    const QString program = QFileInfo(arguments.value(0)).fileName();
    const auto usageError = [&](const QString& text) {
        return TCommandLine{.ExitStatus = UsageErrorStatus,
                            .Error = program + QStringLiteral(": ") + text + '\n'};
    };
    if (!parser.parse(arguments))
        return usageError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("Unexpected argument '%1'.")
                              .arg(parser.positionalArguments().constFirst()));
    // Catches an explicitly empty value such as "--screenshot=", which the parser itself accepts.
    if (parser.isSet(screenshot) && parser.value(screenshot).isEmpty())
        return usageError(QStringLiteral("Missing value after '--screenshot'."));
    // Checked before version, so "-h -v" prints only the help.
    if (parser.isSet(help))
        return {.ExitStatus = 0, .Output = parser.helpText()};
    if (parser.isSet(version))
        return {.ExitStatus = 0, .Output = program + QStringLiteral(" " TUMBIKI_VERSION "\n")};
    // No ExitStatus: the program runs, and an empty ScreenshotFile means the game is played as
    // usual.
    return {.ScreenshotFile = parser.value(screenshot)};
}
