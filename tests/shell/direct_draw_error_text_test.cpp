/*
 * Pins DirectDrawErrorText, which maps a result code to a fixed sentence. Selected rows are
 * compared character for character, with spacing and spelling exactly as written. Codes absent
 * from the table must give "Unrecognized Error". A sweep over every key shows that each has a
 * sentence of its own, except two that share one.
 */
#include "direct_draw_error_text.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(DirectDrawErrorText, QuotedRowsReadExactly) {
    struct TCase {
        std::uint32_t Code;
        const char* Text;
    };
    // Two rows here, 0x8007000E and 0x8876017C, give the same out-of-memory sentence; the last
    // test allows for exactly this sharing.
    const TCase cases[] = {
        {0x00000000, "The request completed successfully."},
        {0x80004005, "Generic failure."},
        {0x80004001, "Action not supported."},
        {0x80070057, "One or more of the parameters passed to the function are incorrect."},
        {0x8007000E, "DirectDraw does not have enough memory to perform the operation."},
        {0x8876017C, "DirectDraw does not have enough memory to perform the operation."},
        {0x800401F0, "An attempt was made to invoke an interface member of a DirectDraw object "
                     "created by CoCreateInstance() before it was initialized."},
        {0x887601C2, "Access to this surface is being refused because the surface memory is gone. "
                     "The DirectDrawSurface object representing this surface should have Restore "
                     "called on it."},
        {0x8876021C, "Informs DirectDraw that the previous Blt which is transfering information to "
                     "or from this Surface is incomplete."},
        {0x887600FA,
         "Operation could not be carried out because there is no hardware present or available."},
        {0x887600B4, "Operation could not be carried out because there is no alpha accleration "
                     "hardware present or available."},
        {0x887600D7, "Surface does not currently have a color key"},
        {0x88760180, "Can only have ony color key active at one time for overlays."},
        {0x8876023E, " if a clipper object is attached to the source surface passed into a BltFast "
                     "call."},
        {0x88760248, "Surface was not locked.  An attempt to unlock a surface that was not locked "
                     "at all, or by this process, has been attempted."},
    };
    // On a mismatch the code is printed in hex, which names the row that differed.
    for (const TCase& c : cases)
        EXPECT_EQ(std::string(DirectDrawErrorText(ResultCode(c.Code))), c.Text)
            << std::hex << c.Code;
}

TEST(DirectDrawErrorText, CodesOutsideTheTableGetTheFallback) {
    // Two values are built from the tabled 0x887601C2. Masking with 0x0000FFFF leaves 0x000001C2,
    // and 0x087601C2 differs only in the top bit. Both must miss, so a lookup that matched only
    // part of the code would be caught.
    for (const std::uint32_t code : {0x887601C3u, 0x00000001u, 0xFFFFFFFFu, 0x80004003u,
                                     0x887601C2u & 0x0000FFFFu, 0x087601C2u})
        EXPECT_EQ(std::string(DirectDrawErrorText(ResultCode(code))), "Unrecognized Error")
            << std::hex << code;
}

TEST(DirectDrawErrorText, EveryKeyHasASentenceOfItsOwnButTheTwoOutOfMemoryCodes) {
    // Each low value goes through DirectDrawError. There are 103 of them, and with the six whole
    // codes below that makes the 109 counted at the end.
    const std::uint32_t lows[] = {
        0x0005, 0x000A, 0x0014, 0x0028, 0x0037, 0x005A, 0x005F, 0x0064, 0x006E, 0x0078, 0x0082,
        0x0091, 0x0096, 0x00A0, 0x00AA, 0x00B4, 0x00CD, 0x00D2, 0x00D4, 0x00D7, 0x00DC, 0x00E1,
        0x00E6, 0x00F0, 0x00FA, 0x00FF, 0x0104, 0x010E, 0x0118, 0x0122, 0x0136, 0x013C, 0x013D,
        0x0140, 0x014A, 0x014F, 0x0154, 0x015E, 0x0168, 0x017C, 0x017E, 0x0180, 0x0183, 0x0190,
        0x019A, 0x01A4, 0x01AE, 0x01B8, 0x01C2, 0x01CC, 0x01D6, 0x01E0, 0x01EA, 0x01FE, 0x0208,
        0x0209, 0x0219, 0x021C, 0x0230, 0x0231, 0x0232, 0x0233, 0x0234, 0x0235, 0x0236, 0x0237,
        0x0238, 0x0239, 0x023A, 0x023B, 0x023C, 0x023D, 0x023E, 0x023F, 0x0240, 0x0241, 0x0242,
        0x0243, 0x0244, 0x0245, 0x0246, 0x0247, 0x0248, 0x0249, 0x024A, 0x024B, 0x024C, 0x024D,
        0x024E, 0x024F, 0x0250, 0x0258, 0x0259, 0x025A, 0x026C, 0x0276, 0x0280, 0x0294, 0x02A8,
        0x02B2, 0x02B3, 0x02B7, 0x02BB};
    // A set keeps one copy of each sentence, so its size counts distinct texts.
    std::set<std::string> texts;
    for (const std::uint32_t code :
         {0x00000000u, 0x80004001u, 0x80004005u, 0x800401F0u, 0x8007000Eu, 0x80070057u}) {
        texts.insert(DirectDrawErrorText(ResultCode(code)));
    }
    for (const std::uint32_t low : lows)
        texts.insert(DirectDrawErrorText(DirectDrawError(low)));
    EXPECT_EQ(std::size(lows) + 6, 109u);
    // 109 keys give 108 texts, so exactly one pair may collide. No key may fall through to the
    // fallback text.
    EXPECT_EQ(texts.size(), 108u) << "all distinct but the shared out-of-memory one";
    EXPECT_FALSE(texts.contains("Unrecognized Error"));
}
