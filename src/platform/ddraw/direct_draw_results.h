/*
 * Defines the result type and its codes. The codes are unsigned bit patterns reinterpreted as
 * signed values, so any code with the top bit set is negative and reads as a failure. Success and
 * failure are decided by sign alone.
 */
#pragma once

#include <cstdint>

// Result codes of the surface service: 0 for success, negative for failure.
using THResult = std::int32_t;

// Keeps the bit pattern and only changes the type, turning high-bit codes into negative values.
constexpr THResult ResultCode(std::uint32_t bits) {
    return static_cast<THResult>(bits);
}
// The service's own failures all share one facility; only the low 16 bits differ.
constexpr THResult DirectDrawError(std::uint32_t code) {
    // The code is ORed into the shared high half, so a code wider than 16 bits would spill into
    // the facility bits.
    return ResultCode(0x88760000u | code);
}

inline constexpr THResult S_OK = 0;
inline constexpr THResult DD_OK = 0;
inline constexpr THResult E_NOTIMPL = ResultCode(0x80004001);
inline constexpr THResult E_NOINTERFACE = ResultCode(0x80004002);
inline constexpr THResult E_POINTER = ResultCode(0x80004003);
inline constexpr THResult E_FAIL = ResultCode(0x80004005);
inline constexpr THResult E_INVALIDARG = ResultCode(0x80070057);

// These alias general codes, so a caller cannot tell DDERR_UNSUPPORTED from E_NOTIMPL, or
// DDERR_INVALIDPARAMS from E_INVALIDARG.
inline constexpr THResult DDERR_UNSUPPORTED = E_NOTIMPL;
inline constexpr THResult DDERR_GENERIC = E_FAIL;
inline constexpr THResult DDERR_OUTOFMEMORY = ResultCode(0x8007000E);
inline constexpr THResult DDERR_INVALIDPARAMS = E_INVALIDARG;
inline constexpr THResult DDERR_INVALIDCAPS = DirectDrawError(0x0064);
inline constexpr THResult DDERR_INVALIDOBJECT = DirectDrawError(0x0082);
inline constexpr THResult DDERR_INVALIDPIXELFORMAT = DirectDrawError(0x0091);
inline constexpr THResult DDERR_INVALIDRECT = DirectDrawError(0x0096);
inline constexpr THResult DDERR_NOCOOPERATIVELEVELSET = DirectDrawError(0x00D4);
inline constexpr THResult DDERR_NOCOLORKEY = DirectDrawError(0x00D7);
inline constexpr THResult DDERR_SURFACEBUSY = DirectDrawError(0x01AE);
inline constexpr THResult DDERR_SURFACELOST = DirectDrawError(0x01C2);
inline constexpr THResult DDERR_TOOBIGSIZE = DirectDrawError(0x01E0);
inline constexpr THResult DDERR_UNSUPPORTEDFORMAT = DirectDrawError(0x01FE);
inline constexpr THResult DDERR_WASSTILLDRAWING = DirectDrawError(0x021C);
inline constexpr THResult DDERR_INVALIDDIRECTDRAWGUID = DirectDrawError(0x0231);
inline constexpr THResult DDERR_PRIMARYSURFACEALREADYEXISTS = DirectDrawError(0x0234);
inline constexpr THResult DDERR_NOHWND = DirectDrawError(0x0239);
inline constexpr THResult DDERR_BLTFASTCANTCLIP = DirectDrawError(0x023E);
inline constexpr THResult DDERR_NOTLOCKED = DirectDrawError(0x0248);
inline constexpr THResult DDERR_CANTCREATEDC = DirectDrawError(0x0249);
inline constexpr THResult DDERR_NODC = DirectDrawError(0x024A);
inline constexpr THResult DDERR_WRONGMODE = DirectDrawError(0x024B);
inline constexpr THResult DDERR_DCALREADYCREATED = DirectDrawError(0x026C);

// Any non-negative value, not only DD_OK, counts as success.
constexpr bool Failed(THResult result) {
    return result < 0;
}
constexpr bool Succeeded(THResult result) {
    return result >= 0;
}
