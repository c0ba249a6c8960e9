#include "gdi/bmp_decoder.h"

#include <cstdlib>

// Any input either fails to decode or yields pixels whose buffer matches the
// size they claim; the sanitizers catch every read outside the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pixels = DecodeBmp({data, size});
    if (!pixels)
        return 0;
    const bool consistent =
        BitmapSizeAllowed(pixels->Width, pixels->Height) &&
        (pixels->BitCount == 24 || pixels->BitCount == 32) &&
        pixels->Pitch >= pixels->Width * pixels->BitCount / 8 &&
        pixels->Bytes.size() == std::size_t(pixels->Pitch) * std::size_t(pixels->Height);
    if (!consistent)
        std::abort();
    return 0;
}
