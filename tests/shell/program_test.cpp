#include "client_view.h"
#include "direct_draw_library.h"
#include "form_main.h"

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>

// The game's program itself, run as the user runs it (headless, as the test
// program is).
namespace {

struct TRun {
    int ExitStatus = -1; // -1: crashed or hung
    std::string Output;
    std::string Error;
};

TRun RunProgram(const QStringList& arguments) {
    // A session's folder of its own, as every desktop session has: without
    // one Qt warns about it on standard error.
    const QTemporaryDir runtime;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TUMBIKI_PROGRAM), arguments);
    // A program that opened a window and waited would never end: give up on it.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            program.readAllStandardOutput().toStdString(),
            program.readAllStandardError().toStdString()};
}

} // namespace

TEST(Program, TellsItsVersionAndEnds) {
    const TRun run = RunProgram({QStringLiteral("--version")});
    EXPECT_EQ(run.ExitStatus, 0);
    EXPECT_EQ(run.Output, "tumbiki " TUMBIKI_VERSION "\n");
    EXPECT_EQ(run.Error, "");
}

TEST(Program, EndsOnAnUnknownOptionWithOneLineAndAFailureStatus) {
    const TRun run = RunProgram({QStringLiteral("--bogus")});
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_EQ(run.Output, "");
    EXPECT_EQ(run.Error, "tumbiki: Unknown option 'bogus'.\n");
}

TEST(Program, SavesTheFirstFrameOfAGameAsTheWindowShowsIt) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("first.png"));
    const TRun run = RunProgram({QStringLiteral("--screenshot"), file});
    ASSERT_EQ(run.ExitStatus, 0) << run.Error;
    const QImage saved = QImage(file).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(saved.size(), QSize(404, 434));

    // A new window starts the same first game, so it shows the same frame.
    const TDirectDrawLoader loader;
    TFormMain formMain(loader.DirectDrawCreateEx);
    formMain.show();
    ASSERT_NE(formMain.GetDisplay(), nullptr);
    EXPECT_TRUE(saved == formMain.Client->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

TEST(Program, SaysSoWhenTheFrameCannotBeSaved) {
    const TRun run =
        RunProgram({QStringLiteral("--screenshot"), QStringLiteral("/nonexistent/first.png")});
    EXPECT_EQ(run.ExitStatus, 1);
    // Last, after anything the window system's plugin says about the window.
    EXPECT_TRUE(run.Error.ends_with("tumbiki: No picture saved into '/nonexistent/first.png'.\n"))
        << run.Error;
}
