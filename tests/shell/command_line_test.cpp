/*
 * Checks how ReadCommandLine turns arguments into a TCommandLine. No arguments, or a screenshot
 * file, leaves ExitStatus unset so the program starts. --help and --version set status 0 and put
 * text in Output. Every malformed argument sets UsageErrorStatus and one line in Error, and leaves
 * Output and ScreenshotFile empty.
 */
#include "command_line.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Puts a program path in front as element zero, so each case lists only the user's arguments; the
// empty case below shows this path is not read as an argument.
TCommandLine Read(const QStringList& arguments) {
    return ReadCommandLine(QStringList{QStringLiteral("/usr/games/tumbiki")} + arguments);
}

struct TUsageErrorCase {
    QStringList Arguments;
    const char* Error;
};

// Lets gtest name each parameterised case by its joined arguments; {"--screenshot", ""} prints as
// "--screenshot " with a trailing space, which tells it apart from the one-argument case.
void PrintTo(const TUsageErrorCase& c, std::ostream* out) {
    *out << c.Arguments.join(' ').toStdString();
}

} // namespace

TEST(CommandLine, NothingOrAScreenshotFileStartsTheProgram) {
    const TCommandLine plain = Read({});
    EXPECT_FALSE(plain.ExitStatus);
    EXPECT_TRUE(plain.ScreenshotFile.isEmpty());
    // The separate-word and the '=' spellings must give the same file name.
    for (const QStringList& arguments :
         {QStringList{"--screenshot", "frame.png"}, QStringList{"--screenshot=frame.png"}}) {
        const TCommandLine screenshot = Read(arguments);
        EXPECT_FALSE(screenshot.ExitStatus);
        EXPECT_EQ(screenshot.ScreenshotFile, QStringLiteral("frame.png"));
    }
}

TEST(CommandLine, HelpListsTheOptionsAndEnds) {
    for (const char* option : {"--help", "-h"}) {
        const TCommandLine help = Read({option});
        EXPECT_EQ(help.ExitStatus, 0) << option;
        EXPECT_TRUE(help.Output.contains(QStringLiteral("Usage:"))) << option;
        for (const char* listed : {"--help", "--version", "--screenshot <file>"})
            EXPECT_TRUE(help.Output.contains(QLatin1String(listed))) << listed;
        EXPECT_TRUE(help.Error.isEmpty());
    }
}

TEST(CommandLine, VersionNamesTheProgramAndItsVersionAndEnds) {
    for (const char* option : {"--version", "-v"}) {
        const TCommandLine version = Read({option});
        EXPECT_EQ(version.ExitStatus, 0) << option;
        EXPECT_EQ(version.Output, QStringLiteral("tumbiki " TUMBIKI_VERSION "\n")) << option;
        EXPECT_TRUE(version.Error.isEmpty());
    }
}

class CommandLineUsageError : public testing::TestWithParam<TUsageErrorCase> {};

TEST_P(CommandLineUsageError, EndsWithOneLineOfErrorAndStatus2) {
    const TCommandLine wrong = Read(GetParam().Arguments);
    EXPECT_EQ(wrong.ExitStatus, UsageErrorStatus);
    EXPECT_EQ(wrong.Error.toStdString(), GetParam().Error);
    EXPECT_TRUE(wrong.Output.isEmpty());
    EXPECT_TRUE(wrong.ScreenshotFile.isEmpty());
}

// The two '--screenshot' cases show that an empty value counts as missing. The last case shows
// that an unknown option after --help still ends in a usage error, not in help text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineUsageError,
    testing::Values(
        TUsageErrorCase{{"--fullscreen"}, "tumbiki: Unknown option 'fullscreen'.\n"},
        TUsageErrorCase{{"-x"}, "tumbiki: Unknown option 'x'.\n"},
        TUsageErrorCase{{"-platform", "xcb"}, "tumbiki: Unknown option 'platform'.\n"},
        TUsageErrorCase{{"game.sav"}, "tumbiki: Unexpected argument 'game.sav'.\n"},
        TUsageErrorCase{{"--screenshot"}, "tumbiki: Missing value after '--screenshot'.\n"},
        TUsageErrorCase{{"--screenshot", ""}, "tumbiki: Missing value after '--screenshot'.\n"},
        TUsageErrorCase{{"--version=2"}, "tumbiki: Unexpected value after '--version'.\n"},
        TUsageErrorCase{{"--help", "--bogus"}, "tumbiki: Unknown option 'bogus'.\n"}));
