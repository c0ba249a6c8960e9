/*
 * Tests RunProbe, which reads a position as text and prints either the candidate moves and the
 * choice ("choose") or the paths from one cell ("paths"). String streams stand in for the console,
 * so the exit status and both outputs can be checked. Status 0 is an answer, 2 refuses bad input
 * or arguments with one error line, and 1 means the answer could not be written.
 */
#include "probe.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// A run's exit status and everything written to out and err.
struct TRun {
    int Status;
    std::string Out;
    std::string Err;
};

// Feeds the input string as the probe's input and collects both outputs.
TRun Probe(const std::vector<std::string>& arguments, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunProbe(arguments, in, out, err);
    return {status, out.str(), err.str()};
}

// Each line is a word with values; '#' lines and blank lines are skipped. Home 4 by 2 gives eight
// cells a side.
const std::string FourByTwoOpening = R"(# the default opening, the computer to move

home 4 2
mover 1 1,1 1,2 2,1 2,2 3,1 3,2 4,1 4,2
opponent 2 5,7 5,8 6,7 6,8 7,7 7,8 8,7 8,8
targets bottom-right
)";

// Every candidate move and its score, then the ranked best moves by rising rating. The threshold
// line depends on the level, so each test appends its own.
const std::string FourByTwoChoice = R"(candidate 1 piece 1 kind 2 score 3344.000 path 1,1 1,3
candidate 2 piece 2 kind 1 score 3440.000 path 1,2 1,3
candidate 3 piece 3 kind 2 score 3344.000 path 2,1 2,3
candidate 4 piece 4 kind 1 score 3440.000 path 2,2 2,3
candidate 5 piece 5 kind 2 score 3440.000 path 3,1 5,1
candidate 6 piece 5 kind 2 score 3344.000 path 3,1 3,3
candidate 7 piece 6 kind 2 score 3440.000 path 3,2 5,2
candidate 8 piece 6 kind 1 score 3440.000 path 3,2 3,3
candidate 9 piece 7 kind 1 score 3488.000 path 4,1 5,1
candidate 10 piece 7 kind 2 score 3344.000 path 4,1 4,3
candidate 11 piece 8 kind 1 score 3488.000 path 4,2 5,2
candidate 12 piece 8 kind 1 score 3440.000 path 4,2 4,3
best 1 candidate 3 rating 3024.000
best 2 candidate 6 rating 3056.000
best 3 candidate 10 rating 3088.000
best 4 candidate 1 rating 3168.000
best 5 candidate 4 rating 3216.000
best 6 candidate 5 rating 3216.000
best 7 candidate 8 rating 3248.000
best 8 candidate 7 rating 3280.000
best 9 candidate 12 rating 3280.000
best 10 candidate 9 rating 3344.000
)";

} // namespace

TEST(ProbeChoose, PrintsTheFourByTwoOpeningLineByLine) {
    const TRun run = Probe({"choose"}, FourByTwoOpening);
    EXPECT_EQ(run.Status, 0);
    // With no level line the threshold is 3054.240 and k is 1; level 2 gives 3084.480 and 2.
    EXPECT_EQ(run.Out, FourByTwoChoice + "threshold 3054.240 k 1\n");
    EXPECT_EQ(run.Err, "");
}

TEST(ProbeChoose, TheReferenceSearchPrintsTheSame) {
    // The reference search, run twice, must print the same text as the default search.
    const TRun run = Probe({"choose", "--reference", "--repeat", "2"}, FourByTwoOpening);
    EXPECT_EQ(run.Out, FourByTwoChoice + "threshold 3054.240 k 1\n");
}

TEST(ProbeChoose, PicksForTheGivenRandomValueAtTheGivenLevel) {
    // Fixing --r makes the pick repeatable, so the picked line can be compared exactly.
    const TRun run = Probe({"choose", "--r", "0.6"}, FourByTwoOpening + "level 2\n");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, FourByTwoChoice + "threshold 3084.480 k 2\n" +
                           "pick 2 candidate 6 piece 5 path 3,1 3,3\n");
}

TEST(ProbeChoose, SaysWhenTheMoverCannotMove) {
    // The mover fills the top-left corner, walled in two deep.
    const TRun run = Probe({"choose", "--r", "0"}, R"(home 4 4
mover 1 1,1 1,2 1,3 1,4 2,1 2,2 2,3 2,4 3,1 3,2 3,3 3,4 4,1 4,2 4,3 4,4
opponent 2 5,1 5,2 5,3 5,4 6,1 6,2 6,3 6,4 1,5 2,5 3,5 4,5 1,6 2,6 3,6 4,6
targets bottom-right
)");
    // Having no move is an answer, not an error, so the status is 0.
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "no move\n");
}

// Each "to" line gives a reachable cell and the path kept for it: the shortest, the later one on a
// tie. 4,4 is reached by paths 2 and 5, both two jumps, and gets 5.
TEST(ProbePaths, ListsThePathsAndTheCellsTheyAreFoundTo) {
    const TRun run = Probe({"paths", "2", "2"}, R"(home 3 1
mover 1 2,2 3,2 4,3
opponent 2 2,3 3,4 8,8
targets bottom-right
)");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, R"(path 1 kind 2 2,2 4,2
path 2 kind 2 2,2 4,2 4,4
path 3 kind 2 2,2 4,2 4,4 2,4
path 4 kind 2 2,2 2,4
path 5 kind 2 2,2 2,4 4,4
path 6 kind 2 2,2 2,4 4,4 4,2
path 7 kind 1 2,2 1,2
path 8 kind 1 2,2 2,1
to 1,2 7
to 2,1 8
to 2,4 4
to 4,2 1
to 4,4 5
)");
}

TEST(ProbeInput, RejectsBadInputNamingTheLine) {
    const std::string home = "home 2 1\n";
    const std::string sides = "mover 1 1,1 2,1\nopponent 2 7,8 8,8\n";
    const std::string targets = "targets bottom-right\n";
    struct TCase {
        const char* Name;
        std::string Input;
        std::string Message;
    };
    const std::vector<TCase> cases = {
        {"unknown word", "# x\n" + home + "jump 3\n", "line 3: unknown word 'jump'"},
        {"too few cells", home + "mover 1 1,1\n", "line 2: 1 cells given, the home holds 2"},
        {"too many cells", home + "mover 1 1,1 2,1 3,1\n",
         "line 2: 3 cells given, the home holds 2"},
        {"cell off the board", home + "mover 1 1,1 9,1\n", "line 2: cell 9,1 is off the board"},
        {"cell at zero", home + "mover 1 0,1 1,1\n", "line 2: cell 0,1 is off the board"},
        {"not a cell", home + "mover 1 1,1 2;1\n", "line 2: '2;1' is not a cell x,y"},
        {"cell taken twice", home + "mover 1 1,1 2,1\nopponent 2 2,1 8,8\n" + targets,
         "line 3: cell 2,1 is taken twice"},
        {"home too wide", "home 5 1\n", "line 1: home width '5' is not a number in 1..4"},
        {"home value missing", "home 2\n", "line 1: 'home' takes 2 values"},
        {"home not a number", "home 2x 1\n", "line 1: home width '2x' is not a number in 1..4"},
        {"side value", home + "mover 3 1,1 2,1\n", "line 2: side value '3' is not a number"},
        {"equal sides", home + "mover 1 1,1 2,1\nopponent 1 7,8 8,8\n",
         "line 3: the opponent's side value equals the mover's"},
        {"targets", home + sides + "targets middle\n",
         "line 4: targets are 'bottom-right' or 'top-left', not 'middle'"},
        {"level", home + sides + targets + "level 4\n",
         "line 5: level '4' is not a number in 1..3"},
        {"given twice", home + sides + home, "line 4: 'home' given again (first on line 1)"},
        {"targets missing", home + sides, "end of input: no 'targets' line"},
        {"empty input", "", "end of input: no 'home' line"},
        {"control bytes", home + std::string("\x1b[2J\0\x7f 1\n", 9),
         "line 2: unknown word '\\x1b[2J\\x00\\x7f'"},
    };
    // Each refusal has status 2, writes nothing to out, and starts err with the program prefix and
    // the message.
    for (const TCase& test : cases) {
        const TRun run = Probe({"choose"}, test.Input);
        EXPECT_EQ(run.Status, 2) << test.Name;
        EXPECT_EQ(run.Out, "") << test.Name;
        EXPECT_EQ(run.Err.rfind("tumbiki-probe: " + test.Message, 0), 0u)
            << test.Name << ": " << run.Err;
        // The only newline is the last character, so the error is exactly one line.
        EXPECT_EQ(run.Err.find('\n'), run.Err.size() - 1) << test.Name << ": one line";
    }
}

// Each argument list is refused with status 2 and the usage text first.
TEST(ProbeCommandLine, RejectsBadArgumentsWithTheUsage) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"play"},
        {"choose", "--r"},
        {"choose", "--r", "1"},
        {"choose", "--r", "-0.1"},
        {"choose", "--r", "half"},
        {"choose", "--repeat", "0"},
        {"choose", "--fast"},
        {"paths", "2"},
        {"paths", "9", "1"},
        {"paths", "a", "1"},
        {"signature", "1"},
    };
    for (const auto& arguments : cases) {
        const TRun run = Probe(arguments, FourByTwoOpening);
        EXPECT_EQ(run.Status, 2) << testing::PrintToString(arguments);
        EXPECT_EQ(run.Err.rfind("usage: tumbiki-probe", 0), 0u) << run.Err;
    }
    // Well-formed arguments naming an empty cell get their own message instead of the usage.
    const TRun empty = Probe({"paths", "4", "4"}, FourByTwoOpening);
    EXPECT_EQ(empty.Status, 2);
    EXPECT_EQ(empty.Err, "tumbiki-probe: no piece on 4,4\n");
}

// Stands for a full disk: every write fails.
class TFullDisk : public std::streambuf {
protected:
    // Returning eof from overflow makes every write through this buffer fail, which sets the
    // stream's badbit.
    int overflow(int) override { return traits_type::eof(); }
};

// Both commands must notice the failed write and report it with status 1.
TEST(ProbeOutput, AnAnswerThatCannotBeWrittenIsAFailure) {
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"choose"}, std::vector<std::string>{"paths", "4", "2"}}) {
        std::istringstream in(FourByTwoOpening);
        TFullDisk disk;
        std::ostream out(&disk);
        std::ostringstream err;
        EXPECT_EQ(RunProbe(arguments, in, out, err), 1) << arguments[0];
        EXPECT_EQ(err.str(), "tumbiki-probe: cannot write the answer\n") << arguments[0];
    }
}

// Whatever the input, the probe answers or refuses with status 2; the
// sanitizer build turns any out-of-bounds read into a failure here.
TEST(ProbeInput, SurvivesMangledInput) {
    // The fixed seed gives the same mangled inputs on every run.
    std::mt19937 engine(5);
    // The characters come from the input format, so a change often keeps the line close to valid
    // and reaches deeper parsing.
    const std::string alphabet = "0123456789,- \n#abdeghilmnoprstv";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 2000; ++round) {
        std::string input = FourByTwoOpening + "level 1\n";
        std::uniform_int_distribution<std::size_t> at(0, input.size() - 1);
        // One to four characters are overwritten per round, by round % 4.
        for (int change = 0; change < 1 + round % 4; ++change)
            input[at(engine)] = alphabet[pick(engine)];
        const TRun run = Probe({"choose", "--r", "0.5"}, input);
        EXPECT_TRUE(run.Status == 0 || run.Status == 2) << input;
        // An error message appears exactly when the status is not 0.
        EXPECT_EQ(run.Status == 0, run.Err.empty()) << input;
    }
}
