/*
 * Maps logical fonts to Qt fonts. The bundled font files are registered with Qt once, on first
 * need while a GUI application runs, and their family is made to substitute for the listed
 * families. QtFontOf then chooses the family, weight, italic and a pixel size derived from the
 * logical height. CreateFontA and PointsToFontHeight build the logical values.
 */
#include "gdi/fonts.h"

#include "gdi/qt_gui.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cstring>

namespace {

constexpr const char* BundledFontFiles[] = {":/fonts/BalsamiqSans-Regular.ttf",
                                            ":/fonts/BalsamiqSans-Bold.ttf"};
constexpr const char* StoodInFamilies[] = {"Comic Sans MS"};

constexpr int DefaultPixelSize = 12;
constexpr int MaxPixelSize = 2048;

// The family of the bundled font, empty when it could not be registered.
QString RegisterBundledFonts() {
    // The family kept is the one of the last file registered; a file that fails ends registration
    // with an empty family.
    QString family;
    for (const char* file : BundledFontFiles) {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id < 0)
            return {};
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    // The substitution also covers Qt fonts that ask for the stood-in name directly.
    for (const char* stoodIn : StoodInFamilies)
        QFont::insertSubstitution(QString::fromLatin1(stoodIn), family);
    return family;
}

const QString& BundledFamily() {
    static QString family;
    static bool registered = false;
    // Until a GUI application runs, each call tries again; after the first attempt under one, the
    // result stays fixed, even if empty.
    if (!registered && GuiApplicationRunning()) {
        registered = true;
        family = RegisterBundledFonts();
    }
    return family;
}

// The stand-in is named outright, so no installed font of the asked-for
// family, with or without Cyrillic, can take its place.
QString FamilyOf(const TFont& font) {
    // Reads at most LF_FACESIZE bytes of the face name, so it need not be terminated.
    QString asked =
        QString::fromUtf8(font.FaceName, qsizetype(strnlen(font.FaceName, LF_FACESIZE)));
    for (const char* stoodIn : StoodInFamilies)
        if (asked.compare(QLatin1String(stoodIn), Qt::CaseInsensitive) == 0 &&
            !BundledFamily().isEmpty())
            return BundledFamily();
    return asked;
}

// A positive height is the whole cell, ascent plus descent; Qt sizes fonts
// by the character height, so the cell is measured and scaled.
int PixelSizeOf(const TFont& font, QFont qtFont) {
    // A zero height picks the default of 12 pixels.
    if (font.Height == 0)
        return DefaultPixelSize;
    // A negative height is the character height, used as the pixel size directly; negating in 64
    // bits keeps INT_MIN from overflowing.
    if (font.Height < 0)
        return int(
            std::clamp(-std::int64_t(font.Height), std::int64_t(1), std::int64_t(MaxPixelSize)));
    const int cell = std::min(font.Height, MaxPixelSize);
    qtFont.setPixelSize(cell);
    const int measured = std::max(1, QFontMetrics(qtFont).height());
    // Scales the asked cell by how Qt measured it: asking 20 and measuring 25 gives 20 * 20 / 25 =
    // 16. With cell at most 2048, the product fits in an int.
    return std::clamp(cell * cell / measured, 1, MaxPixelSize);
}

} // namespace

bool GuiApplicationRunning() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool InstallBundledFonts() {
    return !BundledFamily().isEmpty();
}

QFont QtFontOf(const TFont& font) {
    QFont qtFont;
    const QString family = FamilyOf(font);
    if (!family.isEmpty())
        qtFont.setFamily(family);
    // Weight 0 means FW_NORMAL; other weights are clamped to 1..1000.
    qtFont.setWeight(
        QFont::Weight(font.Weight == 0 ? FW_NORMAL : std::clamp(font.Weight, 1, 1000)));
    qtFont.setItalic(font.Italic);
    qtFont.setPixelSize(PixelSizeOf(font, qtFont));
    return qtFont;
}

TFont CreateFontA(int height, int weight, const char* faceName) {
    TFont font;
    font.Height = height;
    font.Weight = weight;
    // At most LF_FACESIZE - 1 bytes are copied, so the last byte of FaceName keeps its default.
    if (faceName != nullptr)
        std::strncpy(font.FaceName, faceName, LF_FACESIZE - 1);
    return font;
}

int PointsToFontHeight(int points) {
    constexpr int DotsPerInch = 96;
    constexpr int PointsPerInch = 72;
    // Rounds points * 96 / 72 to the nearest pixel: 10 points gives (1920 + 72) / 144 = 13. The
    // result is negated so it counts as a character height.
    const std::int64_t pixels =
        (std::int64_t(points) * DotsPerInch * 2 + PointsPerInch) / (2 * PointsPerInch);
    return -int(pixels);
}
