#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Every picture of the game, drawn.
struct TArtwork {
    QImage Tiles;                // IDB_CELLS
    QImage Marks;                // IDB_CELLSI
    QImage Eyes;                 // IDB_EYE
    std::array<QImage, 5> Poses; // IDB_TUMBO0..4
    QImage Hand;                 // the cursor over the player's pieces
    QImage Icon;                 // the program's icon
    QImage AboutLeft;            // the about dialog's two pictures
    QImage AboutRight;
};

// Nothing when the drawing breaks one of the rules the game relies on.
std::optional<TArtwork> DrawArtwork();

struct TArtworkFile {
    QString Name;
    QByteArray Bytes;
};

// The files the program embeds, byte for byte the same on every run.
std::vector<TArtworkFile> ArtworkFiles(const TArtwork& artwork);

// Writes the files into an existing folder; false on the first failure.
bool WriteArtworkFiles(const std::vector<TArtworkFile>& files, const QString& folder);
