#pragma once

#include <array>
#include <cstdint>

// Plain data the surface service's calls take: interface identifiers, flags,
// and the records that describe surfaces, pixel formats, colour keys and blit
// effects. Records carry their own size, which every call checks.

struct TGuid {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::array<std::uint8_t, 8> Data4{};
    bool operator==(const TGuid&) const = default;
};

inline constexpr TGuid IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr TGuid IID_IDirectDraw7{
    0x15E65EC0, 0x3B9C, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};
inline constexpr TGuid IID_IDirectDrawSurface7{
    0x06675A80, 0x3B9B, 0x11D2, {0xB9, 0x2F, 0x00, 0x60, 0x97, 0x97, 0xEA, 0x5B}};
inline constexpr TGuid IID_IDirectDrawClipper{
    0x6C14DB85, 0xA733, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};

// SetCooperativeLevel: only windowed sharing of the desktop exists here.
inline constexpr std::uint32_t DDSCL_NORMAL = 0x8;

// Which fields of a surface description are valid.
inline constexpr std::uint32_t DDSD_CAPS = 0x1;
inline constexpr std::uint32_t DDSD_HEIGHT = 0x2;
inline constexpr std::uint32_t DDSD_WIDTH = 0x4;
inline constexpr std::uint32_t DDSD_PITCH = 0x8;
inline constexpr std::uint32_t DDSD_PIXELFORMAT = 0x1000;
inline constexpr std::uint32_t DDSD_CKSRCBLT = 0x10000;
inline constexpr std::uint32_t DDSD_LPSURFACE = 0x800;

// Surface capabilities.
inline constexpr std::uint32_t DDSCAPS_OFFSCREENPLAIN = 0x40;
inline constexpr std::uint32_t DDSCAPS_PRIMARYSURFACE = 0x200;
inline constexpr std::uint32_t DDSCAPS_SYSTEMMEMORY = 0x800;
inline constexpr std::uint32_t DDSCAPS_3DDEVICE = 0x2000;
inline constexpr std::uint32_t DDSCAPS_VIDEOMEMORY = 0x4000;

// Pixel format flags.
inline constexpr std::uint32_t DDPF_FOURCC = 0x4;
inline constexpr std::uint32_t DDPF_PALETTEINDEXED8 = 0x20;
inline constexpr std::uint32_t DDPF_RGB = 0x40;

// Blt, BltFast, Lock and SetColorKey flags.
inline constexpr std::uint32_t DDBLT_COLORFILL = 0x400;
inline constexpr std::uint32_t DDBLT_WAIT = 0x1000000;
inline constexpr std::uint32_t DDBLTFAST_NOCOLORKEY = 0x0;
inline constexpr std::uint32_t DDBLTFAST_SRCCOLORKEY = 0x1;
inline constexpr std::uint32_t DDBLTFAST_WAIT = 0x10;
inline constexpr std::uint32_t DDLOCK_WAIT = 0x1;
inline constexpr std::uint32_t DDLOCK_READONLY = 0x10;
inline constexpr std::uint32_t DDLOCK_WRITEONLY = 0x20;
inline constexpr std::uint32_t DDCKEY_COLORSPACE = 0x1;
inline constexpr std::uint32_t DDCKEY_SRCBLT = 0x8;

// A pixel value range; without DDCKEY_COLORSPACE only the low end counts.
struct TDDColorKey {
    std::uint32_t ColorSpaceLowValue = 0;
    std::uint32_t ColorSpaceHighValue = 0;
};

struct TDDPixelFormat {
    std::uint32_t Size = sizeof(TDDPixelFormat);
    std::uint32_t Flags = 0;
    std::uint32_t FourCC = 0;
    std::uint32_t RGBBitCount = 0;
    std::uint32_t RedMask = 0;
    std::uint32_t GreenMask = 0;
    std::uint32_t BlueMask = 0;
    std::uint32_t AlphaMask = 0;
    bool operator==(const TDDPixelFormat&) const = default;
};
static_assert(sizeof(TDDPixelFormat) == 32);

// An RGB format of the given bits a pixel and channel masks.
inline TDDPixelFormat RgbPixelFormat(std::uint32_t bitCount, std::uint32_t red, std::uint32_t green,
                                     std::uint32_t blue) {
    TDDPixelFormat format;
    format.Flags = DDPF_RGB;
    format.RGBBitCount = bitCount;
    format.RedMask = red;
    format.GreenMask = green;
    format.BlueMask = blue;
    return format;
}

struct TDDSCaps2 {
    std::uint32_t Caps = 0;
    std::uint32_t Caps2 = 0;
    std::uint32_t Caps3 = 0;
    std::uint32_t Caps4 = 0;
};

// The surface description keeps its 124 bytes on every platform, so callers
// may set Size from the number as well as from sizeof.
#pragma pack(push, 4)
struct TDDSurfaceDesc2 {
    std::uint32_t Size = sizeof(TDDSurfaceDesc2);
    std::uint32_t Flags = 0;
    std::uint32_t Height = 0;
    std::uint32_t Width = 0;
    std::int32_t Pitch = 0;
    void* Surface = nullptr; // set by Lock: the locked rectangle's top-left pixel
    TDDColorKey SrcColorKey;
    TDDPixelFormat PixelFormat;
    TDDSCaps2 Caps;
    std::array<std::uint32_t, 10> Reserved{};
};
#pragma pack(pop)
static_assert(sizeof(TDDSurfaceDesc2) == 124);

// Blit effects: only the fill colour is read, as a raw pixel value of the
// destination's format.
struct TDDBltFx {
    std::uint32_t Size = sizeof(TDDBltFx);
    std::uint32_t FillColor = 0;
    std::array<std::uint32_t, 23> Reserved{};
};
static_assert(sizeof(TDDBltFx) == 100);
