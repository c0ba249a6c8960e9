#include "bmp_builder.h"

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = std::uint8_t(value >> (8 * i));
}

void PutU16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value) {
    bytes.at(offset) = std::uint8_t(value);
    bytes.at(offset + 1) = std::uint8_t(value >> 8);
}

namespace {

void Append32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    bytes.resize(bytes.size() + 4);
    PutU32(bytes, bytes.size() - 4, value);
}

std::vector<std::uint8_t> InfoHeader(const TBmpSpec& spec, std::size_t pixelBytes) {
    std::vector<std::uint8_t> info(spec.InfoSize);
    PutU32(info, 0, spec.InfoSize);
    PutU32(info, 4, std::uint32_t(spec.Width));
    PutU32(info, 8, std::uint32_t(spec.TopDown ? -spec.Height : spec.Height));
    PutU16(info, 12, 1);
    PutU16(info, 14, std::uint16_t(spec.BitCount));
    PutU32(info, 16, spec.Compression);
    PutU32(info, 20, std::uint32_t(pixelBytes));
    PutU32(info, 32, spec.ColorsUsed);
    for (std::size_t i = 0; spec.InfoSize > 40 && i < spec.Masks.size(); ++i)
        PutU32(info, 40 + 4 * i, spec.Masks[i]);
    return info;
}

} // namespace

std::vector<std::uint8_t> BuildBmp(const TBmpSpec& spec) {
    const std::size_t rowBytes = (std::size_t(spec.Width) * spec.BitCount + 31) / 32 * 4;
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < spec.Height; ++i) {
        const auto& row = spec.Rows.at(std::size_t(spec.TopDown ? i : spec.Height - 1 - i));
        pixels.insert(pixels.end(), row.begin(), row.end());
        pixels.resize(pixels.size() + rowBytes - row.size());
    }
    std::vector<std::uint8_t> extra;
    if (spec.InfoSize == 40)
        for (const std::uint32_t mask : spec.Masks)
            Append32(extra, mask);
    extra.insert(extra.end(), spec.Palette.begin(), spec.Palette.end());
    const std::vector<std::uint8_t> info = InfoHeader(spec, pixels.size());
    const std::size_t offset = 14 + info.size() + extra.size();
    std::vector<std::uint8_t> file{'B', 'M'};
    Append32(file, std::uint32_t(offset + pixels.size()));
    Append32(file, 0);
    Append32(file, std::uint32_t(offset));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), extra.begin(), extra.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

TBmpSpec SmallBgr24() {
    TBmpSpec spec;
    spec.Width = 3;
    spec.Height = 2;
    spec.Rows = {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {255, 255, 255, 0, 0, 0, 128, 128, 128}};
    return spec;
}
