/*
 * Checks the about dialog's layout, texts, fonts and key handling. The first test walks four
 * labels through pointers to members, comparing each one's place, text, alignment and font, and
 * compares the width of its text with that in a bold 13-pixel Comic Sans font to show no narrowing
 * is applied. The other tests run the dialog through WithModal and act on it from the callback
 * while exec is running.
 */
#include "about_form.h"
#include "modal_driver.h"
#include "picture_button.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TLabelCase {
    // A pointer to a label member, so one loop can check all four labels on the same form.
    QLabel* TAboutForm::*Label;
    QRect Place;
    const char* Text; // empty where the text is the credits' own
};

} // namespace

TEST(AboutForm, ShowsNameVersionAndCreditsCentredInBoldBetweenTwoPictures) {
    const TAboutForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("О программе"));
    EXPECT_EQ(form.size(), QSize(344, 128));
    const TLabelCase labels[] = {
        {&TAboutForm::NameLabel, {96, 8, 153, 19}, "ТУМБИКИ"},
        {&TAboutForm::VerLabel, {96, 24, 153, 19}, "версия 1.0"},
        {&TAboutForm::AuthorLabel, {96, 44, 153, 19}, ""},
        {&TAboutForm::GraphicLabel, {96, 64, 153, 19}, ""},
    };
    QFont fullWidth(QStringLiteral("Comic Sans MS"));
    fullWidth.setPixelSize(13);
    fullWidth.setBold(true);
    for (const TLabelCase& label : labels) {
        const QLabel* shown = form.*label.Label;
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_EQ(shown->geometry(), label.Place);
        // An empty Text skips the comparison, but the next check still requires the label to show
        // some text.
        if (*label.Text) {
            EXPECT_EQ(shown->text(), QString::fromUtf8(label.Text));
        }
        EXPECT_FALSE(shown->text().isEmpty());
        EXPECT_EQ(shown->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(shown->font().bold());
        EXPECT_EQ(shown->font().pixelSize(), 13);
        // Equal advances in both fonts show the label's font is not condensed or spaced more
        // tightly than the full-width one.
        EXPECT_EQ(QFontMetrics(shown->font()).horizontalAdvance(shown->text()),
                  QFontMetrics(fullWidth).horizontalAdvance(shown->text()))
            << "not narrowed like the settings dialog's labels";
        // A size hint no wider than the place means the text is not cut off.
        EXPECT_LE(shown->sizeHint().width(), label.Place.width()) << "the text fits its place";
    }
    for (const TPictureButton* picture : {form.LeftImgSpeedButton, form.RightImgSpeedButton}) {
        EXPECT_EQ(picture->Picture.size(), QSize(72, 72));
        EXPECT_EQ(picture->size(), QSize(81, 81));
        EXPECT_EQ(picture->focusPolicy(), Qt::NoFocus);
    }
    EXPECT_EQ(form.LeftImgSpeedButton->pos(), QPoint(8, 8));
    EXPECT_EQ(form.RightImgSpeedButton->pos(), QPoint(256, 8));
    EXPECT_EQ(form.OkButton->geometry(), QRect(136, 96, 75, 25));
    EXPECT_EQ(form.OkButton->text(), QStringLiteral("\u041E\u041A")) << "Cyrillic О and К";
    EXPECT_TRUE(form.OkButton->isDefault());
}

namespace {

struct TKeyCase {
    Qt::Key Key;
    bool Closes;
};

} // namespace

TEST(AboutForm, EnterClosesItAndEscDoesNothing) {
    // Escape comes first: the form stays open, so the callback clicks OK to end exec before the
    // Return case runs.
    const TKeyCase cases[] = {{Qt::Key_Escape, false}, {Qt::Key_Return, true}};
    TAboutForm form;
    for (const TKeyCase& key : cases) {
        SCOPED_TRACE(key.Key);
        bool open = true;
        WithModal([&] { form.exec(); },
                  [&](QWidget*) {
                      QTest::keyClick(&form, key.Key);
                      // Visibility is read straight after the key, before any click, so it shows
                      // what the key alone did.
                      open = form.isVisible();
                      if (open)
                          form.OkButton->click();
                  });
        EXPECT_EQ(open, !key.Closes);
        EXPECT_FALSE(form.isVisible());
    }
}

TEST(AboutForm, ThePicturesDoNothingAndTheCloseBoxCloses) {
    TAboutForm form;
    bool openAfterPictures = false;
    const bool acted = WithModal([&] { form.exec(); },
                                 [&](QWidget*) {
                                     form.LeftImgSpeedButton->click();
                                     form.RightImgSpeedButton->click();
                                     // Taken after both pictures were clicked, this shows neither
                                     // of them closed the dialog.
                                     openAfterPictures = form.isVisible();
                                     form.close();
                                 });
    EXPECT_TRUE(acted);
    EXPECT_TRUE(openAfterPictures);
    EXPECT_FALSE(form.isVisible());
}
