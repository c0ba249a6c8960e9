/*
 * Turns the probe's command line into a TCommand, reads a position from the input stream unless a
 * signature is asked for, and then answers. The choose command writes the search's chosen move,
 * paths writes where the selected piece can go, and signature writes the signature. A usage or
 * input fault returns 2 with a message on err. Every answer passes through Written, so an output
 * stream that failed returns 1.
 */
#include "probe.h"

#include "move_search.h"
#include "probe_input.h"
#include "probe_output.h"
#include "probe_signature.h"
#include "reference_search.h"

#include <cstdlib>
#include <istream>
#include <ostream>

namespace {

constexpr const char* Usage = "usage: tumbiki-probe choose [--r R] [--reference] [--repeat K] | "
                              "tumbiki-probe paths X Y  (position on standard input) | "
                              "tumbiki-probe signature";

// What the command line asks for.
struct TCommand {
    bool Signature = false;
    bool Paths = false;
    TPoint Piece; // paths: the selected piece
    // Present only when --r was given; it must lie in [0, 1) and is passed on to WriteChoice.
    std::optional<double> R;
    bool Reference = false;
    // How many times the search runs; only the last result is written.
    int Repeat = 1;
};

std::optional<double> FractionOf(const std::string& word) {
    char* end = nullptr;
    const double value = std::strtod(word.c_str(), &end);
    // Rejects an empty word, trailing characters, NaN (every comparison fails) and values of 1 or
    // more: "0.5" passes, while "1" and "0.5x" are refused.
    if (word.empty() || *end != '\0' || !(value >= 0 && value < 1))
        return std::nullopt;
    return value;
}

std::optional<TCommand> ChooseCommand(const std::vector<std::string>& arguments) {
    TCommand command;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& word = arguments[i];
        // A flag that needs a value but comes last falls through to the final else and gives the
        // usage message.
        const bool hasValue = i + 1 < arguments.size();
        if (word == "--reference") {
            command.Reference = true;
        } else if (word == "--r" && hasValue) {
            command.R = FractionOf(arguments[++i]);
            if (!command.R)
                return std::nullopt;
        } else if (word == "--repeat" && hasValue) {
            const std::optional<int> repeat = IntegerOf(arguments[++i]);
            if (!repeat || *repeat < 1)
                return std::nullopt;
            command.Repeat = *repeat;
        } else {
            return std::nullopt;
        }
    }
    return command;
}

std::optional<TCommand> PathsCommand(const std::vector<std::string>& arguments) {
    // Exactly "paths X Y"; a cell off the board is a usage fault, caught before any input is read.
    if (arguments.size() != 3)
        return std::nullopt;
    const std::optional<int> x = IntegerOf(arguments[1]);
    const std::optional<int> y = IntegerOf(arguments[2]);
    if (!x || !y || !OnBoard(*x, *y))
        return std::nullopt;
    TCommand command;
    command.Paths = true;
    command.Piece = {*x, *y};
    return command;
}

TCommand SignatureCommand() {
    TCommand command;
    command.Signature = true;
    return command;
}

std::optional<TCommand> CommandOf(const std::vector<std::string>& arguments) {
    if (arguments.empty())
        return std::nullopt;
    if (arguments[0] == "choose")
        return ChooseCommand(arguments);
    if (arguments[0] == "paths")
        return PathsCommand(arguments);
    // The signature command takes no further words.
    if (arguments[0] == "signature" && arguments.size() == 1)
        return SignatureCommand();
    return std::nullopt;
}

void Choose(const TProbeInput& input, const TCommand& command, std::ostream& out) {
    // The same function serves every repeat: --repeat 3 runs three searches and writes the third
    // result.
    const auto search = command.Reference ? ReferenceSearchMoves : SearchMoves;
    TSearchResult result = search(input.Position);
    for (int i = 1; i < command.Repeat; ++i)
        result = search(input.Position);
    WriteChoice(out, result, input.Level, command.R);
}

int Paths(const TProbeInput& input, TPoint piece, std::ostream& out, std::ostream& err) {
    // A zero cell means no piece there; nothing goes to out, and the status is 2, like any other
    // input fault.
    if (input.Position.Board(piece.X, piece.Y) == 0) {
        err << "tumbiki-probe: no piece on " << piece.X << ',' << piece.Y << '\n';
        return 2;
    }
    WritePaths(out, input.Position.Board, piece);
    return 0;
}

// An answer lost to a full disk must not pass for success.
int Written(std::ostream& out, std::ostream& err) {
    // flush returns the stream, which tests false if this or any earlier write failed.
    if (out.flush())
        return 0;
    err << "tumbiki-probe: cannot write the answer\n";
    return 1;
}

} // namespace

int RunProbe(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
             std::ostream& err) {
    const std::optional<TCommand> command = CommandOf(arguments);
    if (!command) {
        err << Usage << '\n';
        return 2;
    }
    // The signature needs no position, so in is never read for it.
    if (command->Signature) {
        WriteSignature(out);
        return Written(out, err);
    }
    std::string error;
    const std::optional<TProbeInput> input = ReadProbeInput(in, error);
    if (!input) {
        err << "tumbiki-probe: " << error << '\n';
        return 2;
    }
    if (command->Paths) {
        // A missing piece returns at once, skipping the write check.
        if (const int status = Paths(*input, command->Piece, out, err); status != 0)
            return status;
    } else {
        Choose(*input, *command, out);
    }
    return Written(out, err);
}
