/*
 * Draws every picture the game embeds and turns them into files. DrawArtwork draws one sheet set
 * per scale from 1 to LargestPixelScale, plus the hand cursor, the icons and the two about
 * pictures; any scale whose eye sheet cannot be cut fails the whole drawing. ArtworkFiles encodes
 * the sheets as BMP and the rest as PNG, in a fixed order: scales ascending, then the hand, the
 * icons and the about pictures. WriteArtworkFiles puts those bytes below a folder.
 */
#include "artwork_set.h"

#include "about_pictures.h"
#include "bmp_file.h"
#include "board_tiles.h"
#include "eye_overlay.h"
#include "hand_cursor.h"
#include "main_icon.h"
#include "piece_sheets.h"
#include "sprite_sheets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// PNG through Qt with nothing that varies: no text chunks, fixed resolution.
QByteArray EncodePng(const QImage& image) {
    QImage stripped = image;
    // 2835 dots per metre is 72 dots per inch, so the PNG's resolution never depends on the
    // screen.
    stripped.setDotsPerMeterX(2835);
    stripped.setDotsPerMeterY(2835);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stripped.save(&buffer, "PNG");
    return bytes;
}

// The eye overlays are cut from the resting pictures at the same scale, so a
// blink changes only eye pixels at every scale.
std::optional<TSheetSet> DrawSheets(int scale) {
    TSheetSet sheets;
    for (int pose = 0; pose < static_cast<int>(sheets.Poses.size()); ++pose)
        sheets.Poses[static_cast<std::size_t>(pose)] = PieceSheet(pose, TEyes::Open, scale);
    // Compares the open-eyed resting pose 1 with a closed-eyed drawing of it; no result fails this
    // scale and so the whole artwork.
    const std::optional<QImage> eyes =
        EyeSheet(sheets.Poses[1], PieceSheet(1, TEyes::Closed, scale), scale);
    if (!eyes)
        return std::nullopt;
    sheets.Eyes = *eyes;
    sheets.Tiles = TileSheet(scale);
    sheets.Marks = MarksSheet(scale);
    return sheets;
}

void AddSheetFiles(std::vector<TArtworkFile>& files, const TSheetSet& sheets, int scale) {
    const auto name = [scale](const std::string& bitmap) {
        return QString::fromStdString(ScaledBitmapName(bitmap, scale)) + ".bmp";
    };
    files.push_back({name(TilesBitmap), EncodeBmp24(sheets.Tiles)});
    files.push_back({name(MarksBitmap), EncodeBmp24(sheets.Marks)});
    files.push_back({name(EyeBitmap), EncodeBmp24(sheets.Eyes)});
    // Pose sheets keep their alpha at 32 bits; tiles, marks and eyes are stored opaque at 24.
    for (std::size_t pose = 0; pose < sheets.Poses.size(); ++pose)
        files.push_back(
            {name(PoseSheetPrefix + std::to_string(pose)), EncodeBmp32(sheets.Poses[pose])});
}

} // namespace

std::optional<TArtwork> DrawArtwork() {
    TArtwork artwork;
    for (int scale = 1; scale <= LargestPixelScale; ++scale) {
        std::optional<TSheetSet> sheets = DrawSheets(scale);
        if (!sheets)
            return std::nullopt;
        // Scale 1 goes into index 0, which is the set that Sheets() returns.
        artwork.Scales[static_cast<std::size_t>(scale - 1)] = std::move(*sheets);
    }
    artwork.Hand = HandCursor();
    for (std::size_t i = 0; i < IconSizes.size(); ++i)
        artwork.Icons[i] = MainIcon(IconSizes[i]);
    artwork.AboutLeft = AboutPicture(TAboutSide::Left);
    artwork.AboutRight = AboutPicture(TAboutSide::Right);
    return artwork;
}

std::vector<TArtworkFile> ArtworkFiles(const TArtwork& artwork) {
    std::vector<TArtworkFile> files;
    for (int scale = 1; scale <= LargestPixelScale; ++scale)
        AddSheetFiles(files, artwork.Scales[static_cast<std::size_t>(scale - 1)], scale);
    files.push_back({"HAND.png", EncodePng(artwork.Hand)});
    for (std::size_t i = 0; i < IconSizes.size(); ++i)
        files.push_back({IconFileName(IconSizes[i]), EncodePng(artwork.Icons[i])});
    files.push_back({"ABOUT_LEFT.png", EncodePng(artwork.AboutLeft)});
    files.push_back({"ABOUT_RIGHT.png", EncodePng(artwork.AboutRight)});
    return files;
}

QString IconFileName(int size) {
    return QString("icons/%1x%1.png").arg(size);
}

bool WriteArtworkFiles(const std::vector<TArtworkFile>& files, const QString& folder) {
    for (const TArtworkFile& file : files) {
        const QString path = QDir(folder).filePath(file.Name);
        QFile out(path);
        // mkpath on the file's own folder creates subfolders such as icons/. The first failure to
        // make a folder, open a file or write all its bytes returns false, and files already
        // written are left in place.
        if (!QFileInfo(path).dir().mkpath(".") ||
            !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file.Bytes) != file.Bytes.size())
            return false;
    }
    return true;
}
