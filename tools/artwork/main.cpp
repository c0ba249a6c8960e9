// Draws every picture of the game into a folder (the repository's resources/),
// and on request a contact sheet for looking them over.
//
//     tumbiki-artwork OUTPUT_FOLDER [--contact-sheet FILE.png]

#include "artwork_set.h"
#include "contact_sheet.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tumbiki-artwork OUTPUT_FOLDER [--contact-sheet FILE.png]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    if (arguments.size() != 1 && !(arguments.size() == 3 && arguments[1] == "--contact-sheet"))
        return Usage();
    const std::optional<TArtwork> artwork = DrawArtwork();
    if (!artwork) {
        std::fprintf(stderr, "tumbiki-artwork: the eyes do not fit their overlay\n");
        return 1;
    }
    if (!QDir().mkpath(arguments[0]) || !WriteArtworkFiles(ArtworkFiles(*artwork), arguments[0])) {
        std::fprintf(stderr, "tumbiki-artwork: cannot write into %s\n", qPrintable(arguments[0]));
        return 1;
    }
    if (arguments.size() == 3 && !ContactSheet(*artwork).save(arguments[2], "PNG")) {
        std::fprintf(stderr, "tumbiki-artwork: cannot write %s\n", qPrintable(arguments[2]));
        return 1;
    }
    return 0;
}
