/*
 * Turns a result code into a fixed English sentence by looking it up in a constant table built at
 * compile time. Each row pairs one code with a pointer to its sentence. One search function scans
 * the rows in order and returns the first sentence whose code equals the one asked for. A code no
 * row holds gets the literal "Unrecognized Error". Every returned pointer is a string literal or a
 * constant with static storage, so callers may keep it for the life of the program and must never
 * free it.
 */
#include "direct_draw_error_text.h"

#include <algorithm>
#include <array>

namespace {

// One row of the table. The table is constexpr, so both fields must be constant expressions. Text
// must never be null; the check after the table enforces this at compile time.
struct TErrorText {
    THResult Code;
    const char* Text;
};

// Shortens the many rows whose code DirectDrawError builds from a small number, so each row shows
// only that number. Being constexpr lets the whole table stay a compile-time constant.
constexpr THResult Error(std::uint32_t low) {
    return DirectDrawError(low);
}

// Named once because two rows, with different codes, share this sentence. Both lookups return the
// very same pointer, so comparing the pointers cannot tell those two codes apart.
constexpr const char* OutOfMemory =
    "DirectDraw does not have enough memory to perform the operation.";

// Codes are compared as whole 32-bit values. Several sentences are kept as the
// system has always shown them, odd spacing and spelling included.
constexpr std::array<TErrorText, 109> ErrorTexts{{
    {DD_OK, "The request completed successfully."},
    {ResultCode(0x80004001), "Action not supported."},
    {ResultCode(0x80004005), "Generic failure."},
    {ResultCode(0x800401F0), "An attempt was made to invoke an interface member of a DirectDraw "
                             "object created by CoCreateInstance() before it was initialized."},
    {ResultCode(0x8007000E), OutOfMemory},
    {ResultCode(0x80070057), "One or more of the parameters passed to the function are incorrect."},
    {Error(0x0005), "The object has already been initialized."},
    {Error(0x000A), "This surface cannot be attached to the requested surface."},
    {Error(0x0014), "This surface cannot be detached from the requested surface."},
    {Error(0x0028), "Support for this feature is not available at the moment."},
    {Error(0x0037), "An exception occurred while the request was being carried out."},
    {Error(0x005A), "The height of the rectangle is not a multiple of the required alignment."},
    {Error(0x005F), "The requested primary surface does not match the existing one."},
    {Error(0x0064), "The capabilities passed in are not valid."},
    {Error(0x006E), "The clip list is not valid for this operation."},
    {Error(0x0078), "The display mode is not supported."},
    {Error(0x0082), "An object was passed in that is not a valid DirectDraw object."},
    {Error(0x0091), "The pixel format given is not valid."},
    {Error(0x0096), "The rectangle given is not valid."},
    {Error(0x00A0), "The operation cannot be done while surfaces are locked."},
    {Error(0x00AA), "No 3-D hardware or emulation is present."},
    {Error(0x00B4), "Operation could not be carried out because there is no alpha accleration "
                    "hardware present or available."},
    {Error(0x00CD), "No clip list is available."},
    {Error(0x00D2), "There is no hardware to convert between colour formats."},
    {Error(0x00D4), "The cooperative level must be set before this call."},
    {Error(0x00D7), "Surface does not currently have a color key"},
    {Error(0x00DC), "There is no hardware support for the destination colour key."},
    {Error(0x00E1), "This operation needs exclusive mode, which the application does not hold."},
    {Error(0x00E6), "There is no hardware to flip visible surfaces."},
    {Error(0x00F0), "There is no graphics device interface present."},
    {Error(0x00FA),
     "Operation could not be carried out because there is no hardware present or available."},
    {Error(0x00FF), "The requested item was not found."},
    {Error(0x0104), "There is no overlay hardware present or available."},
    {Error(0x010E), "The source and destination rectangles overlap on the same surface."},
    {Error(0x0118), "There is no hardware for the requested raster operation."},
    {Error(0x0122), "There is no hardware for rotation."},
    {Error(0x0136), "There is no hardware for stretching."},
    {Error(0x013C), "The surface does not use a 4-bit colour palette."},
    {Error(0x013D), "The surface does not use a 4-bit colour index palette."},
    {Error(0x0140), "The surface does not use an 8-bit colour palette."},
    {Error(0x014A), "There is no hardware for texture mapping."},
    {Error(0x014F), "There is no hardware for waiting on the vertical blank."},
    {Error(0x0154), "There is no hardware for a depth buffer."},
    {Error(0x015E), "The hardware cannot order overlay surfaces in depth."},
    {Error(0x0168), "The hardware needed for the operation has already been given out."},
    {Error(0x017C), OutOfMemory},
    {Error(0x017E), "The hardware cannot clip an overlay."},
    {Error(0x0180), "Can only have ony color key active at one time for overlays."},
    {Error(0x0183), "The palette is in use by another thread."},
    {Error(0x0190), "No source colour key has been set."},
    {Error(0x019A), "The surface is already attached to the surface it is being attached to."},
    {Error(0x01A4), "The surface already depends on the surface it is being made dependent on."},
    {Error(0x01AE), "The surface is busy: it is locked or in use by another call."},
    {Error(0x01B8), "The surface is hidden by other windows, so access to it is refused."},
    {Error(0x01C2), "Access to this surface is being refused because the surface memory is gone. "
                    "The DirectDrawSurface object representing this surface should have Restore "
                    "called on it."},
    {Error(0x01CC), "The surface is not attached to the surface it is being detached from."},
    {Error(0x01D6), "The requested height is too large."},
    {Error(0x01E0), "The requested width and height are too large."},
    {Error(0x01EA), "The requested width is too large."},
    {Error(0x01FE), "The pixel format is not supported."},
    {Error(0x0208), "The colour masks of the pixel format are not supported."},
    {Error(0x0209), "The stream given is not valid."},
    {Error(0x0219), "The vertical blank is in progress."},
    {Error(0x021C), "Informs DirectDraw that the previous Blt which is transfering information to "
                    "or from this Surface is incomplete."},
    {Error(0x0230), "The rectangle is not aligned to the required horizontal boundary."},
    {Error(0x0231), "The display device identifier is not valid."},
    {Error(0x0232), "A DirectDraw object for this display device already exists."},
    {Error(0x0233), "There is no DirectDraw hardware for this display device."},
    {Error(0x0234), "This object already has a primary surface."},
    {Error(0x0235), "Software emulation is not available."},
    {Error(0x0236), "The region passed to the clipper is too small."},
    {Error(0x0237), "The clipper already clips to a window, so it cannot take a clip list."},
    {Error(0x0238), "No clipper is attached to the surface."},
    {Error(0x0239), "No window has been set for the operation."},
    {Error(0x023A), "The window has been subclassed, so its state cannot be restored."},
    {Error(0x023B), "The window cannot be changed while surfaces exist."},
    {Error(0x023C), "No palette is attached to the surface."},
    {Error(0x023D), "There is no hardware for 16- or 256-colour palettes."},
    {Error(0x023E), " if a clipper object is attached to the source surface passed into a "
                    "BltFast call."},
    {Error(0x023F), "There is no hardware for copying rectangles."},
    {Error(0x0240), "There is no hardware for DirectDraw raster operations."},
    {Error(0x0241), "The overlay is hidden, so its position cannot be read."},
    {Error(0x0242), "The overlay has no destination, so its position cannot be read."},
    {Error(0x0243), "The overlay position is not valid."},
    {Error(0x0244), "The surface is not an overlay surface."},
    {Error(0x0245), "Another application already holds exclusive mode."},
    {Error(0x0246), "The surface cannot be flipped."},
    {Error(0x0247), "This surface cannot be duplicated."},
    {Error(0x0248), "Surface was not locked.  An attempt to unlock a surface that was not locked "
                    "at all, or by this process, has been attempted."},
    {Error(0x0249), "A device context cannot be made for this surface."},
    {Error(0x024A), "No device context was ever made for this surface."},
    {Error(0x024B), "The surface was made in another display mode and cannot be restored."},
    {Error(0x024C), "The surface was made together with another and cannot be restored alone."},
    {Error(0x024D), "The surface does not use a palette."},
    {Error(0x024E), "The display is in a mode that is not supported."},
    {Error(0x024F), "There is no hardware for mipmapped textures."},
    {Error(0x0250), "The surface is of the wrong type for this operation."},
    {Error(0x0258), "There is no hardware for optimized surfaces."},
    {Error(0x0259), "The surface is optimized but holds no memory yet."},
    {Error(0x025A), "No focus window has been set for exclusive mode."},
    {Error(0x026C), "A device context has already been handed out for this surface."},
    {Error(0x0276), "There is no non-local video memory on this device."},
    {Error(0x0280), "The surface memory cannot be locked in place."},
    {Error(0x0294), "The surface memory cannot be released from its place."},
    {Error(0x02A8), "The surface memory was not locked in place."},
    {Error(0x02B2), "There is more data than the buffer given can hold."},
    {Error(0x02B3), "The data has expired and is no longer valid."},
    {Error(0x02B7), "The video port is not active."},
    {Error(0x02BB), "The surface belongs to another device and cannot be used with this one."},
}};
// The array's size is written by hand. If it were larger than the rows listed, the extra rows
// would be zero-initialized with a null Text, and this check would stop the build. Listing more
// rows than the size is already a compile error, so the count must match exactly.
static_assert(std::ranges::none_of(ErrorTexts, [](const TErrorText& row) { return !row.Text; }),
              "every row has its text");

} // namespace

// Searches linearly: with 109 rows, a code that is absent costs 109 comparisons. The first match
// wins, so if two rows ever held the same code, the later one would never be returned.
const char* DirectDrawErrorText(THResult code) {
    // The projection compares each row's Code field with code and leaves Text out of the
    // comparison. For example, DD_OK matches the first row.
    const auto* row = std::ranges::find(ErrorTexts, code, &TErrorText::Code);
    // Falls back to a literal when the search reaches the end, so the result is never null. A
    // caller can therefore pass it straight to a message box or to string concatenation.
    return row != ErrorTexts.end() ? row->Text : "Unrecognized Error";
}
