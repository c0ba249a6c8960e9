#include "application_setup.h"
#include "command_line.h"
#include "direct_draw_library.h"
#include "first_frame.h"
#include "form_main.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

// Read before Qt looks for a display, so that help, the version and a wrong
// option need none: in a terminal over the network, say. Qt's own options
// are therefore not taken from the command line; its environment variables
// serve instead.
TCommandLine ReadProgramCommandLine(int argc, char* argv[]) {
    const QCoreApplication reader(argc, argv);
    return ReadCommandLine(QCoreApplication::arguments());
}

} // namespace

int main(int argc, char* argv[]) {
    const TCommandLine commandLine = ReadProgramCommandLine(argc, argv);
    if (commandLine.ExitStatus) {
        std::fputs(commandLine.Output.toUtf8().constData(), stdout);
        std::fputs(commandLine.Error.toUtf8().constData(), stderr);
        return *commandLine.ExitStatus;
    }
    // Loaded before any window exists and freed after the last is gone.
    const TDirectDrawLoader directDraw;
    int programOnly = 1;
    QApplication application(programOnly, argv);
    SetUpApplication();
    TFormMain formMain(directDraw.DirectDrawCreateEx);
    if (!commandLine.ScreenshotFile.isEmpty()) {
        if (SaveFirstFrame(formMain, commandLine.ScreenshotFile))
            return 0;
        std::fprintf(stderr, "%s: No picture saved into '%s'.\n",
                     QApplication::applicationName().toUtf8().constData(),
                     commandLine.ScreenshotFile.toUtf8().constData());
        return 1;
    }
    formMain.show();
    const int status = QApplication::exec();
    return formMain.EndedByFailure() ? EXIT_FAILURE : status;
}
