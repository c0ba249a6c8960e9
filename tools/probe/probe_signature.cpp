/*
 * Hashes the probe's text answers over the whole position corpus into one value. For each home
 * size and each corpus position, Answers runs the search once and writes the choice for every
 * level and time value, then the paths of each piece of the side to move. All that text feeds one
 * running FNV-1a hash, so the order of positions and of output lines changes the signature.
 */
#include "probe_signature.h"

#include "move_search.h"
#include "probe_output.h"
#include "search_corpus.h"

#include <array>
#include <cstdint>
#include <iomanip>
#include <sstream>
#include <string_view>

namespace {

constexpr std::array<int, 3> Levels{1, 2, 3};
// Each of the 3 levels is written with all 4 time values, so every position adds 12 choice blocks
// before its paths.
constexpr std::array<double, 4> TimeValues{0.0, 0.3, 0.6, 0.9};

// 64-bit FNV-1a: small, and the same on every machine.
class TAnswerHash {
public:
    void Add(std::string_view text) {
        for (const char c : text) {
            Value ^= static_cast<std::uint8_t>(c);
            // The 64-bit FNV prime; the product wraps modulo 2^64, as unsigned arithmetic does.
            Value *= 0x100000001B3u;
        }
    }
    std::uint64_t Get() const { return Value; }

private:
    // The FNV offset basis, the hash's value before any text is added.
    std::uint64_t Value = 0xCBF29CE484222325u;
};

std::string Answers(const TSearchPosition& position) {
    std::ostringstream out;
    // The search runs once per position, and all 12 WriteChoice calls reuse its result.
    const TSearchResult result = SearchMoves(position);
    for (const int level : Levels)
        for (const double r : TimeValues)
            WriteChoice(out, result, level, r);
    for (int i = 1; i <= position.PieceCount; ++i) {
        const TCellPos piece = position.MoverPieces[i];
        WritePaths(out, position.Board, {piece.X, piece.Y});
    }
    return out.str();
}

} // namespace

void WriteSignature(std::ostream& out) {
    TAnswerHash hash;
    int positions = 0;
    for (const THomeSize home : AllHomeSizes())
        for (const TSearchPosition& position : PositionCorpus(home)) {
            hash.Add(Answers(position));
            ++positions;
        }
    out << "positions " << positions << '\n'
        << "signature " << std::hex << std::setw(16) << std::setfill('0') << hash.Get() << std::dec
        << '\n';
}
