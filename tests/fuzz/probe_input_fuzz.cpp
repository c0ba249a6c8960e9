#include "board_geometry.h"
#include "probe_input.h"

#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// A one-line message of printable characters: the reader quotes the input,
// and its control bytes must not reach the terminal.
bool Printable(const std::string& message) {
    if (message.empty())
        return false;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f)
            return false;
    }
    return true;
}

// Each side's N cells on the board, each held on the compact board by its
// side and by nothing else, and the two homes the targets of N cells each.
bool Consistent(const TProbeInput& input) {
    const TSearchPosition& position = input.Position;
    const int count = position.PieceCount;
    if (count < 1 || count > MaxPieces || input.Level < 1 || input.Level > 3 ||
        position.MoverSide == position.OpponentSide)
        return false;
    int held = 0;
    for (const auto& [pieces, side] : {std::pair{&position.MoverPieces, position.MoverSide},
                                       std::pair{&position.OpponentPieces, position.OpponentSide}})
        for (int i = 1; i <= count; ++i) {
            const TCellPos cell = (*pieces)[i];
            if (!OnBoard(cell.X, cell.Y) || position.Board(cell.X, cell.Y) != side)
                return false;
        }
    for (int x = 1; x <= BoardSize; ++x)
        for (int y = 1; y <= BoardSize; ++y)
            held += position.Board(x, y) != 0 ? 1 : 0;
    for (const TCellList* targets : {&position.MoverTargets, &position.OpponentTargets})
        for (int i = 1; i <= count; ++i)
            if (!OnBoard((*targets)[i].X, (*targets)[i].Y))
                return false;
    return held == 2 * count;
}

} // namespace

// Any input is either refused with a one-line printable message or read into
// a position the search can take; the sanitizers catch every fault on the
// way.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::string error;
    const std::optional<TProbeInput> input = ReadProbeInput(in, error);
    if (input ? !Consistent(*input) : !Printable(error))
        std::abort();
    return 0;
}
