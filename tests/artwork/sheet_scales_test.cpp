#include "named_bitmap.h"
#include "resource_files.h"

#include <QString>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace {

struct TScaledSheet {
    const char* Name;
    int Scale;
};

void PrintTo(const TScaledSheet& sheet, std::ostream* out) {
    *out << sheet.Name << " at " << sheet.Scale << "x";
}

QImage Sheet(const char* name, int scale) {
    return LoadSheet(QString::fromStdString(ScaledBitmapName(name, scale)) + ".bmp");
}

// Each block of scale by scale pixels averaged into one, alpha included.
QImage Reduced(const QImage& image, int scale) {
    QImage reduced(image.width() / scale, image.height() / scale,
                   QImage::Format_ARGB32_Premultiplied);
    const int count = scale * scale;
    for (int y = 0; y < reduced.height(); ++y) {
        for (int x = 0; x < reduced.width(); ++x) {
            int red = 0, green = 0, blue = 0, alpha = 0;
            for (int j = 0; j < scale; ++j) {
                for (int i = 0; i < scale; ++i) {
                    const QRgb pixel = image.pixel(x * scale + i, y * scale + j);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                    alpha += qAlpha(pixel);
                }
            }
            reduced.setPixel(x, y, qRgba(red / count, green / count, blue / count, alpha / count));
        }
    }
    return reduced;
}

// The mean difference of all channels of two images of one size, 0..255.
double MeanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * a.width() * a.height());
}

// The eye overlay is left out: which of its pixels are keyed depends on the
// eyes' outline at each scale. The eye tests hold it to the resting sheet of
// its own scale.
std::vector<TScaledSheet> ScaledSheets() {
    std::vector<TScaledSheet> sheets;
    for (int scale = 2; scale <= LargestPixelScale; ++scale)
        for (const char* name : {"IDB_CELLS", "IDB_CELLSI", "IDB_TUMBO0", "IDB_TUMBO1",
                                 "IDB_TUMBO2", "IDB_TUMBO3", "IDB_TUMBO4"})
            sheets.push_back({name, scale});
    return sheets;
}

class SheetAtScale : public testing::TestWithParam<TScaledSheet> {};

// A finer sheet is the same drawing in more pixels: seen from as far as the
// plain one, it matches it closely everywhere, frame for frame.
TEST_P(SheetAtScale, ShowsThePlainSheetsPictureInFinerDetail) {
    const auto [name, scale] = GetParam();
    const QImage plain = Sheet(name, 1);
    const QImage fine = Sheet(name, scale);
    ASSERT_FALSE(plain.isNull() || fine.isNull());
    ASSERT_EQ(fine.size(), plain.size() * scale);
    EXPECT_LT(MeanDifference(Reduced(fine, scale), plain.convertToFormat(fine.format())), 3.0);
    EXPECT_NE(Reduced(fine, scale), Reduced(Sheet(name, 1).scaled(fine.size()), scale))
        << "drawn anew, not enlarged";
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetAtScale, testing::ValuesIn(ScaledSheets()));

} // namespace
