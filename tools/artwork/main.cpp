// Draws every picture of the game into a folder (the repository's resources/),
// and on request a contact sheet for looking them over and the mock board
// alone, at the size the game shows it.
//
//     tumbiki-artwork OUTPUT_FOLDER [--contact-sheet FILE.png] [--board FILE.png]

#include "artwork_set.h"
#include "contact_sheet.h"
#include "mock_board.h"

#include <QDir>
#include <QGuiApplication>
#include <QMap>
#include <cstdio>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tumbiki-artwork OUTPUT_FOLDER [--contact-sheet FILE.png] "
                         "[--board FILE.png]\n");
    return 2;
}

// The optional pictures by option name; nothing when the command line is wrong.
std::optional<QMap<QString, QString>> Previews(const QStringList& options) {
    QMap<QString, QString> previews;
    for (int i = 0; i + 1 < options.size(); i += 2) {
        if (options[i] != "--contact-sheet" && options[i] != "--board")
            return std::nullopt;
        previews[options[i]] = options[i + 1];
    }
    if (options.size() % 2 != 0)
        return std::nullopt;
    return previews;
}

bool SavePreviews(const QMap<QString, QString>& previews, const TArtwork& artwork) {
    for (auto preview = previews.begin(); preview != previews.end(); ++preview) {
        const QImage image =
            preview.key() == "--board" ? ComposeBoard(MockGame(), artwork) : ContactSheet(artwork);
        if (!image.save(preview.value(), "PNG")) {
            std::fprintf(stderr, "tumbiki-artwork: cannot write %s\n", qPrintable(preview.value()));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments().mid(1);
    const auto previews = Previews(arguments.mid(1));
    if (arguments.isEmpty() || !previews)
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
    return SavePreviews(*previews, *artwork) ? 0 : 1;
}
