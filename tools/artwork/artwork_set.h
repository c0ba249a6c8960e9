#pragma once

#include "main_icon.h"
#include "named_bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// The sheets the scene draws from, at one scale.
struct TSheetSet {
    QImage Tiles;                // IDB_CELLS
    QImage Marks;                // IDB_CELLSI
    QImage Eyes;                 // IDB_EYE
    std::array<QImage, 5> Poses; // IDB_TUMBO0..4
};

// Every picture of the game, drawn.
struct TArtwork {
    // The sheets drawn with 1, 2, ... pixels to each pixel of the scene, so
    // that the game is sharp on screens of any density.
    std::array<TSheetSet, LargestPixelScale> Scales;
    QImage Hand;                                // the cursor over the player's pieces
    std::array<QImage, IconSizes.size()> Icons; // the program's icon at each of IconSizes
    QImage AboutLeft;                           // the about dialog's two pictures
    QImage AboutRight;

    // The sheets at one pixel to each pixel of the scene.
    const TSheetSet& Sheets() const { return Scales[0]; }
};

// Nothing when the drawing breaks one of the rules the game relies on.
std::optional<TArtwork> DrawArtwork();

struct TArtworkFile {
    QString Name; // a path below the output folder
    QByteArray Bytes;
};

// Where the icon of one size goes below the output folder.
QString IconFileName(int size);

// The files the program embeds, byte for byte the same on every run.
std::vector<TArtworkFile> ArtworkFiles(const TArtwork& artwork);

// Writes the files into an existing folder, making the folders below it that
// they need; false on the first failure.
bool WriteArtworkFiles(const std::vector<TArtworkFile>& files, const QString& folder);
