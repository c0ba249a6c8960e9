/*
 * Loads bitmaps for LoadImageA, from embedded Qt resources or from regular files, and decodes them
 * with DecodeBmp. When another size is asked for, it scales them with Qt. The name is checked, the
 * bytes are read up to a limit, decoded and then fitted to the size asked for. Any step that fails
 * gives nullptr. Counters shared with the test controls number each LoadImageA call and can make
 * one chosen call fail.
 */
#include "gdi/bitmap.h"
#include "gdi/bitmap_object.h"
#include "gdi/bitmap_test_control.h"
#include "gdi/bmp_decoder.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

// Empty, because only Program's address matters: it is the handle GetModuleHandleA gives out and
// LoadImageA compares against.
struct TModuleInstance {};

namespace {

const TModuleInstance Program;

// What tests asked of loading: the calls counted and the one to fail.
int LoadCalls = 0;
// 0 means no failure is pending. Otherwise it holds the value LoadCalls reaches on the call that
// must fail.
int FailingLoad = 0;

// The largest BMP file a bitmap of the largest allowed size can come from.
constexpr qint64 MaxBmpFileBytes = 14 + 124 + 256 * 4 + MaxBitmapPixels * 4;

bool ValidResourceName(std::string_view name) {
    const auto allowed = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
               c == '_';
    };
    // Allowing only 1 to 64 letters, digits or underscores means no separator or dot can lead
    // outside ":/bitmaps/".
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, allowed);
}

QString ResourcePath(const char* name) {
    if (!ValidResourceName(name))
        return {};
    // Upper-cased so that case is ignored: "board_1" becomes ":/bitmaps/BOARD_1". A refused name
    // gives an empty path, which ReadBmpFile turns down.
    return QStringLiteral(":/bitmaps/") + QString::fromLatin1(name).toUpper();
}

// Only regular files: a name of a pipe or device must not block or stream.
// A leading ':' names a file here, not one of the program's resources.
QString FilePath(const char* name) {
    QString path = QString::fromUtf8(name);
    if (path.startsWith(u':'))
        path.prepend(QStringLiteral("./"));
    return QFileInfo(path).isFile() ? path : QString();
}

std::optional<QByteArray> ReadBmpFile(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Reads one byte past the limit, so a larger file is told apart from one exactly at the limit
    // and refused without being read whole.
    QByteArray bytes = file.read(MaxBmpFileBytes + 1);
    if (bytes.size() > MaxBmpFileBytes)
        return std::nullopt;
    return bytes;
}

std::optional<TBitmapPixels> DecodeBytes(const QByteArray& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return DecodeBmp({data, std::size_t(bytes.size())});
}

QImage::Format QtFormatOf(const TBitmapPixels& pixels) {
    return pixels.BitCount == 32 ? QImage::Format_ARGB32_Premultiplied : QImage::Format_BGR888;
}

TBitmapPixels Scaled(const TBitmapPixels& pixels, int width, int height) {
    const QImage::Format format = QtFormatOf(pixels);
    // Wraps the pixels without copying them. The Qt format is chosen to match the row byte order
    // of each depth.
    const QImage source(pixels.Bytes.data(), pixels.Width, pixels.Height, pixels.Pitch, format);
    const QImage scaled =
        source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(format);
    TBitmapPixels result = BlankPixels(width, height, pixels.BitCount);
    const std::size_t rowBytes = std::size_t(width) * (pixels.BitCount / 8);
    // Copies only each row's pixel bytes, since the scaled image's stride need not equal
    // result.Pitch.
    for (int y = 0; y < height; ++y)
        std::memcpy(&result.Bytes[std::size_t(y) * result.Pitch], scaled.constScanLine(y),
                    rowBytes);
    return result;
}

TBitmap* FittedBitmap(TBitmapPixels pixels, int desiredWidth, int desiredHeight) {
    // A desired side of 0 keeps the bitmap's own side. For example, asking 0 by 64 of a 100 by 50
    // bitmap gives 100 by 64, scaled.
    const int width = desiredWidth == 0 ? pixels.Width : desiredWidth;
    const int height = desiredHeight == 0 ? pixels.Height : desiredHeight;
    if (!BitmapSizeAllowed(width, height))
        return nullptr;
    // An unchanged size moves the decoded pixels in with no scaling.
    if (width == pixels.Width && height == pixels.Height)
        return new TBitmap{std::move(pixels)};
    return new TBitmap{Scaled(pixels, width, height)};
}

} // namespace

void FailBitmapLoad(int nthCall) {
    // Counts from now: after 3 calls, FailBitmapLoad(2) makes the 5th call fail. Any value below 1
    // clears the pending failure.
    FailingLoad = nthCall >= 1 ? LoadCalls + nthCall : 0;
}

int BitmapLoadCount() {
    return LoadCalls;
}

void ResetBitmapTestControl() {
    LoadCalls = 0;
    FailingLoad = 0;
}

TInstanceHandle GetModuleHandleA(const char* moduleName) {
    return moduleName == nullptr ? &Program : nullptr;
}

TBitmap* LoadImageA(TInstanceHandle instance, const char* name, std::uint32_t type,
                    int desiredWidth, int desiredHeight, std::uint32_t flags) {
    // Counted before any check, so invalid calls are numbered too. The injected failure returns
    // before anything is read.
    if (++LoadCalls == FailingLoad)
        return nullptr;
    if (name == nullptr || type != IMAGE_BITMAP || desiredWidth < 0 || desiredHeight < 0)
        return nullptr;
    const bool fromFile = (flags & LR_LOADFROMFILE) != 0;
    // File loads ignore the instance; resource loads need the program's own handle.
    if (!fromFile && instance != &Program)
        return nullptr;
    const auto bytes = ReadBmpFile(fromFile ? FilePath(name) : ResourcePath(name));
    auto pixels = bytes ? DecodeBytes(*bytes) : std::nullopt;
    if (!pixels)
        return nullptr;
    return FittedBitmap(std::move(*pixels), desiredWidth, desiredHeight);
}
