/*
 * Builds one preview picture: the mock board composed, then every artwork sheet, laid out in three
 * rows. Each picture is enlarged by a whole-number zoom. The sheet's size is worked out first by
 * RowWidth and RowHeight, which multiply the stored sizes by the zoom without scaling anything.
 * DrawRow then paints each row and returns its height, so the next row can start one Gap lower.
 * Pictures marked Chequered get a grey chequer painted under them so that their transparent parts
 * show.
 */
#include "contact_sheet.h"

#include "mock_board.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace {

// The margin around the sheet, and the space between pictures and between rows.
constexpr int Gap = 24;

struct TShown {
    QImage Image;
    int Zoom;
    bool Chequered;
};

QImage Enlarged(const QImage& image, int zoom) {
    // FastTransformation repeats pixels, so each scene pixel becomes a zoom by zoom block with no
    // smoothing, and hard edges stay visible.
    return image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void DrawChequer(QPainter& painter, QRect area) {
    constexpr int square = 8;
    painter.fillRect(area, QColor(214, 214, 214));
    for (int y = 0; y < area.height(); y += square)
        for (int x = (y / square) % 2 * square; x < area.width(); x += 2 * square)
            painter.fillRect(QRect(area.topLeft() + QPoint(x, y), QSize(square, square)) & area,
                             QColor(244, 244, 244));
}

// Lays pictures out left to right in one row, tops aligned; returns the row's height.
int DrawRow(QPainter& painter, QPoint at, const std::vector<TShown>& row) {
    int height = 0;
    for (const TShown& shown : row) {
        const QImage image = Enlarged(shown.Image, shown.Zoom);
        const QRect area(at, image.size());
        if (shown.Chequered)
            DrawChequer(painter, area);
        painter.drawImage(at, image);
        at.rx() += image.width() + Gap;
        height = std::max(height, image.height());
    }
    return height;
}

int RowWidth(const std::vector<TShown>& row) {
    // Starting at -Gap leaves n pictures with n - 1 gaps: two 10-pixel pictures at zoom 2 give -24
    // + 44 + 44 = 64, that is 20 + 24 + 20.
    int width = -Gap;
    for (const TShown& shown : row)
        width += shown.Image.width() * shown.Zoom + Gap;
    return width;
}

int RowHeight(const std::vector<TShown>& row) {
    int height = 0;
    for (const TShown& shown : row)
        height = std::max(height, shown.Image.height() * shown.Zoom);
    return height;
}

} // namespace

QImage ContactSheet(const TArtwork& artwork) {
    const QImage board = ComposeBoard(MockGame(), artwork);
    const std::vector<TShown> top{{board, 2, false},
                                  {artwork.Sheets().Poses[1], 2, true},
                                  {artwork.Sheets().Poses[0], 2, true},
                                  {artwork.Sheets().Poses[2], 2, true},
                                  {artwork.Sheets().Poses[3], 2, true},
                                  {artwork.Sheets().Poses[4], 2, true}};
    const std::vector<TShown> bottom{
        {artwork.Sheets().Tiles, 3, false}, {artwork.Sheets().Marks, 2, false},
        {artwork.Sheets().Eyes, 6, false},  {artwork.Hand, 6, true},
        {artwork.AboutLeft, 4, false},      {artwork.AboutRight, 4, false}};
    // The small icons enlarged, the large ones as they are.
    std::vector<TShown> icons;
    for (const QImage& icon : artwork.Icons)
        icons.push_back({icon, icon.width() < 48 ? 4 : 1, true});
    // The width adds one Gap on each side. The height adds Gap above, between the rows twice, and
    // below: four gaps for three rows. RGB32 has no alpha, so the fill is the ground under
    // everything.
    QImage sheet(std::max({RowWidth(top), RowWidth(bottom), RowWidth(icons)}) + 2 * Gap,
                 RowHeight(top) + RowHeight(bottom) + RowHeight(icons) + 4 * Gap,
                 QImage::Format_RGB32);
    sheet.fill(QColor(250, 248, 242));
    QPainter painter(&sheet);
    const int topHeight = DrawRow(painter, QPoint(Gap, Gap), top);
    const int bottomHeight = DrawRow(painter, QPoint(Gap, 2 * Gap + topHeight), bottom);
    DrawRow(painter, QPoint(Gap, 3 * Gap + topHeight + bottomHeight), icons);
    return sheet;
}
