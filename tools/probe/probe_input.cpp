/*
 * Reads a position written as lines of words, one directive per line. ReadLines splits the lines,
 * skips blank lines and '#' comments, rejects unknown or repeated directives, and keys the rest by
 * name. ParseProbeInput then requires home, mover, opponent and targets, takes level if it is
 * there, and fills a TSearchPosition. Every fault throws TBadInput, and ReadProbeInput turns it
 * into an error message, so the first fault ends the reading.
 */
#include "probe_input.h"

#include "search_corpus.h"

#include <array>
#include <charconv>
#include <map>
#include <sstream>
#include <vector>

namespace {

// The line number is kept so that faults found after all lines are read can still name their line.
struct TLine {
    int Number = 0;
    std::vector<std::string> Words;
};

// The message quotes words of the input: control bytes in them are written
// as \xNN, so that they cannot act on the terminal.
std::string Printable(const std::string& text) {
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass unchanged, so UTF-8 text survives; a tab (0x09) becomes \x09.
        if (byte >= 0x20 && byte != 0x7f) {
            printable += c;
            continue;
        }
        constexpr const char* Hex = "0123456789abcdef";
        printable += {'\\', 'x', Hex[byte >> 4], Hex[byte & 0xf]};
    }
    return printable;
}

// Thrown while reading and caught in ReadProbeInput: the first fault ends the
// reading.
struct TBadInput {
    TBadInput(int line, const std::string& message)
        : Text("line " + std::to_string(line) + ": " + Printable(message)) {}
    explicit TBadInput(const std::string& message) : Text(Printable(message)) {}
    std::string Text;
};

// Bounds are inclusive: "5" as a home width (1..4) throws "home width '5' is not a number in
// 1..4".
int IntegerIn(const TLine& line, const std::string& word, int low, int high, const char* what) {
    const std::optional<int> value = IntegerOf(word);
    if (!value || *value < low || *value > high)
        throw TBadInput(line.Number, std::string(what) + " '" + word + "' is not a number in " +
                                         std::to_string(low) + ".." + std::to_string(high));
    return *value;
}

TCellPos CellOf(const TLine& line, const std::string& word) {
    // For "3,7", x comes from "3" and y from "7". Without a comma, x is read from the whole word
    // and y is missing; for "3,7,1", y is read from "7,1", which fails on its trailing characters.
    const std::size_t comma = word.find(',');
    const std::optional<int> x = IntegerOf(word.substr(0, comma));
    const std::optional<int> y =
        comma == std::string::npos ? std::nullopt : IntegerOf(word.substr(comma + 1));
    if (!x || !y)
        throw TBadInput(line.Number, "'" + word + "' is not a cell x,y");
    if (!OnBoard(*x, *y))
        throw TBadInput(line.Number, "cell " + word + " is off the board");
    return {static_cast<std::int8_t>(*x), static_cast<std::int8_t>(*y)};
}

void ExpectWordCount(const TLine& line, std::size_t count) {
    // "home 4" against a count of 3 gives "'home' takes 2 values". Words[0] exists because
    // ReadLines keeps only lines with words.
    if (line.Words.size() != count)
        throw TBadInput(line.Number, "'" + line.Words[0] + "' takes " + std::to_string(count - 1) +
                                         (count == 2 ? " value" : " values"));
}

// The directives by name, each given once.
std::map<std::string, TLine> ReadLines(std::istream& in) {
    std::map<std::string, TLine> lines;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream words(text);
        TLine line{number, {}};
        for (std::string word; words >> word;)
            line.Words.push_back(word);
        // A word read by >> is never empty, so [0] is in range; a first word that begins with '#'
        // makes the whole line a comment.
        if (line.Words.empty() || line.Words[0][0] == '#')
            continue;
        const std::string& name = line.Words[0];
        if (name != "home" && name != "mover" && name != "opponent" && name != "targets" &&
            name != "level")
            throw TBadInput(line.Number, "unknown word '" + name + "'");
        // emplace keeps the first line of a name and reports a duplicate as not added.
        const auto [known, added] = lines.emplace(name, line);
        if (!added)
            throw TBadInput(line.Number, "'" + name + "' given again (first on line " +
                                             std::to_string(known->second.Number) + ")");
    }
    return lines;
}

const TLine& Required(const std::map<std::string, TLine>& lines, const std::string& name) {
    const auto found = lines.find(name);
    if (found == lines.end())
        throw TBadInput("end of input: no '" + name + "' line");
    return found->second;
}

// Reads one side's value and cells onto the board, which must not hold them yet.
int ReadSide(const TLine& line, int count, TCellList& pieces, TPieceBoard& board) {
    if (line.Words.size() < 2)
        throw TBadInput(line.Number, "'" + line.Words[0] + "' takes a side value and the cells");
    const int side = IntegerIn(line, line.Words[1], 1, 2, "side value");
    const int cells = static_cast<int>(line.Words.size()) - 2;
    // Each side lists exactly as many cells as the home holds.
    if (cells != count)
        throw TBadInput(line.Number, std::to_string(cells) + " cells given, the home holds " +
                                         std::to_string(count));
    for (int i = 1; i <= count; ++i) {
        const std::string& word = line.Words[static_cast<std::size_t>(i + 1)];
        pieces[i] = CellOf(line, word);
        std::int8_t& cell = board(pieces[i].X, pieces[i].Y);
        // The mover is read onto the board first, so this also catches an opponent's cell that the
        // mover already holds.
        if (cell != 0)
            throw TBadInput(line.Number, "cell " + word + " is taken twice");
        cell = static_cast<std::int8_t>(side);
    }
    return side;
}

TProbeInput ParseProbeInput(std::istream& in) {
    const std::map<std::string, TLine> lines = ReadLines(in);
    const TLine& home = Required(lines, "home");
    ExpectWordCount(home, 3);
    const int width = IntegerIn(home, home.Words[1], 1, 4, "home width");
    const int height = IntegerIn(home, home.Words[2], 1, 4, "home height");

    TProbeInput input;
    TSearchPosition& position = input.Position;
    // Each side's line must then list width · height cells: a 4×2 home takes 8.
    position.PieceCount = width * height;
    position.MoverSide = ReadSide(Required(lines, "mover"), position.PieceCount,
                                  position.MoverPieces, position.Board);
    const TLine& opponent = Required(lines, "opponent");
    position.OpponentSide =
        ReadSide(opponent, position.PieceCount, position.OpponentPieces, position.Board);
    // The two sides must differ, or their pieces could not be told apart on the board.
    if (position.OpponentSide == position.MoverSide)
        throw TBadInput(opponent.Number, "the opponent's side value equals the mover's");

    const TLine& targets = Required(lines, "targets");
    ExpectWordCount(targets, 2);
    if (targets.Words[1] != "bottom-right" && targets.Words[1] != "top-left")
        throw TBadInput(targets.Number,
                        "targets are 'bottom-right' or 'top-left', not '" + targets.Words[1] + "'");
    // "top-left" sends the mover's home to that corner and the opponent's home to the other
    // corner.
    const bool moverToTopLeft = targets.Words[1] == "top-left";
    position.MoverTargets = HomeCells(width, height, moverToTopLeft);
    position.OpponentTargets = HomeCells(width, height, !moverToTopLeft);

    // Optional: without it, Level keeps TProbeInput's default.
    if (const auto level = lines.find("level"); level != lines.end()) {
        ExpectWordCount(level->second, 2);
        input.Level = IntegerIn(level->second, level->second.Words[1], 1, 3, "level");
    }
    return input;
}

} // namespace

std::optional<int> IntegerOf(const std::string& word) {
    int value = 0;
    const char* end = word.data() + word.size();
    // from_chars accepts no leading spaces or plus sign and fails on an empty word or an
    // out-of-range value; any characters left over also fail.
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    if (fault != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::optional<TProbeInput> ReadProbeInput(std::istream& in, std::string& error) {
    try {
        // Only TBadInput is caught; any other exception passes on to the caller.
        return ParseProbeInput(in);
    } catch (const TBadInput& bad) {
        error = bad.Text;
        return std::nullopt;
    }
}
