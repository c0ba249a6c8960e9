#include "artwork_set.h"

#include "about_pictures.h"
#include "bmp_file.h"
#include "board_tiles.h"
#include "eye_overlay.h"
#include "hand_cursor.h"
#include "main_icon.h"
#include "piece_sheets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// PNG through Qt with nothing that varies: no text chunks, fixed resolution.
QByteArray EncodePng(const QImage& image) {
    QImage stripped = image;
    stripped.setDotsPerMeterX(2835);
    stripped.setDotsPerMeterY(2835);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    stripped.save(&buffer, "PNG");
    return bytes;
}

} // namespace

std::optional<TArtwork> DrawArtwork() {
    TArtwork artwork;
    for (int pose = 0; pose < static_cast<int>(artwork.Poses.size()); ++pose)
        artwork.Poses[static_cast<std::size_t>(pose)] = PieceSheet(pose, TEyes::Open);
    const std::optional<QImage> eyes = EyeSheet(artwork.Poses[1], PieceSheet(1, TEyes::Closed));
    if (!eyes)
        return std::nullopt;
    artwork.Eyes = *eyes;
    artwork.Tiles = TileSheet();
    artwork.Marks = MarksSheet();
    artwork.Hand = HandCursor();
    for (std::size_t i = 0; i < IconSizes.size(); ++i)
        artwork.Icons[i] = MainIcon(IconSizes[i]);
    artwork.AboutLeft = AboutPicture(TAboutSide::Left);
    artwork.AboutRight = AboutPicture(TAboutSide::Right);
    return artwork;
}

std::vector<TArtworkFile> ArtworkFiles(const TArtwork& artwork) {
    std::vector<TArtworkFile> files{
        {"IDB_CELLS.bmp", EncodeBmp24(artwork.Tiles)},
        {"IDB_CELLSI.bmp", EncodeBmp24(artwork.Marks)},
        {"IDB_EYE.bmp", EncodeBmp24(artwork.Eyes)},
    };
    for (std::size_t pose = 0; pose < artwork.Poses.size(); ++pose)
        files.push_back({QString("IDB_TUMBO%1.bmp").arg(pose), EncodeBmp32(artwork.Poses[pose])});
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
        if (!QFileInfo(path).dir().mkpath(".") ||
            !out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(file.Bytes) != file.Bytes.size())
            return false;
    }
    return true;
}
