/*
 * Tests the game settings dialog TSetupForm against its fixed layout: the caption, the size, each
 * control's place and text, the lists' items and defaults, and the tab order. It also checks which
 * ways of closing set Accepted, what Enter does on each control, and where the dialog stands on a
 * second showing. Each showing goes through WithModal, whose act callback runs inside exec. That
 * lets a test type, click and read the form's state while the dialog is up, and it must end the
 * showing so that exec returns.
 */
#include "modal_driver.h"
#include "setup_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One row of the layout table: an object name, its expected geometry relative to the form, and the
// expected text.
struct TControlCase {
    const char* Name;
    QRect Place;
    QString Text; // a label's text or a button's caption; empty for a list
};

// Looks the control up by object name; a missing one yields an empty QRect, so it fails the
// geometry check instead of crashing.
QRect PlaceOf(const TSetupForm& form, const char* name) {
    const auto* control = form.findChild<QWidget*>(QLatin1String(name));
    return control ? control->geometry() : QRect();
}

// Collects a list's texts in order, so a whole list compares against one QStringList.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

} // namespace

TEST(SetupForm, HasItsCaptionSizeAndControlsInTheirPlaces) {
    const TSetupForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Настройки игры"));
    EXPECT_EQ(form.size(), QSize(248, 129));
    // Equal minimum and maximum sizes are how a fixed size shows.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "the border cannot resize it";
    const TControlCase cases[] = {
        {"HomeSizeLabel", {8, 8, 83, 13}, "Размер домика:"},
        {"HomeXSizeLabel", {112, 8, 82, 13}, "по горизонтали:"},
        {"HomeYSizeLabel", {112, 32, 71, 13}, "по вертикали:"},
        {"LevelLabel", {8, 64, 113, 13}, "Уровень компьютера:"},
        {"HomeXSizeComboBox", {200, 8, 41, 21}, ""},
        {"HomeYSizeComboBox", {200, 32, 41, 21}, ""},
        {"LevelComboBox", {128, 64, 113, 21}, ""},
        {"OkButton", {48, 96, 75, 25}, "OK"},
        {"CancelButton", {128, 96, 75, 25}, "Отмена"},
    };
    for (const TControlCase& control : cases) {
        SCOPED_TRACE(control.Name);
        EXPECT_EQ(PlaceOf(form, control.Name), control.Place);
        // findChild with QLabel* finds nothing for lists and buttons, so only labels get the text
        // and fit checks.
        if (const auto* label = form.findChild<QLabel*>(QLatin1String(control.Name))) {
            EXPECT_EQ(label->text(), control.Text);
            // A size hint no wider than the given place means the text is not clipped.
            EXPECT_LE(label->sizeHint().width(), control.Place.width()) << "the text fits";
        }
        if (const auto* button = form.findChild<QPushButton*>(QLatin1String(control.Name))) {
            EXPECT_EQ(button->text(), control.Text);
        }
    }
    EXPECT_EQ(form.OkButton->text(), QLatin1String("OK")) << "Latin letters";
}

TEST(SetupForm, ListsArePureListsSelectingTheDefaults) {
    const TSetupForm form;
    const QStringList sizes{"1", "2", "3", "4"};
    EXPECT_EQ(Items(form.HomeXSizeComboBox), sizes);
    EXPECT_EQ(Items(form.HomeYSizeComboBox), sizes);
    EXPECT_EQ(Items(form.LevelComboBox), (QStringList{"новичок", "любитель", "профессионал"}));
    // Defaults by index: 3 selects "4" across, 1 selects "2" down, 2 selects "профессионал".
    EXPECT_EQ(form.HomeXSizeComboBox->currentIndex(), 3);
    EXPECT_EQ(form.HomeYSizeComboBox->currentIndex(), 1);
    EXPECT_EQ(form.LevelComboBox->currentIndex(), 2);
    for (const QComboBox* list :
         {form.HomeXSizeComboBox, form.HomeYSizeComboBox, form.LevelComboBox})
        EXPECT_FALSE(list->isEditable());
}

TEST(SetupForm, TabOrderRunsThroughTheListsThenTheButtons) {
    TSetupForm form;
    const QWidget* order[] = {form.HomeXSizeComboBox, form.HomeYSizeComboBox, form.LevelComboBox,
                              form.OkButton, form.CancelButton};
    // Compares each neighbour pair: five widgets give four checks, and i + 1 keeps the bound from
    // wrapping.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        EXPECT_EQ(order[i]->nextInFocusChain(), order[i + 1]) << i;
}

namespace {

struct TCloseCase {
    const char* Name;
    std::function<void(TSetupForm&)> Close;
    bool Accepted;
};

} // namespace

// Every way out closes the dialog; only OK confirms it, and a showing after
// a confirmed one starts unconfirmed again.
TEST(SetupForm, OnlyTheOkButtonSetsAccepted) {
    const TCloseCase cases[] = {
        {"OK", [](TSetupForm& form) { form.OkButton->click(); }, true},
        {"Отмена", [](TSetupForm& form) { form.CancelButton->click(); }, false},
        {"Esc", [](TSetupForm& form) { QTest::keyClick(&form, Qt::Key_Escape); }, false},
        {"close box", [](TSetupForm& form) { form.close(); }, false},
    };
    TSetupForm form;
    // Starting at true makes the first case prove that a showing clears Accepted.
    form.Accepted = true;
    for (const TCloseCase& way : cases) {
        SCOPED_TRACE(way.Name);
        // Starts true so the check below passes only if act ran and read false.
        bool wasAcceptedWhenShown = true;
        const bool acted = WithModal([&] { form.exec(); },
                                     [&](QWidget*) {
                                         wasAcceptedWhenShown = form.Accepted;
                                         way.Close(form);
                                     });
        EXPECT_TRUE(acted);
        EXPECT_FALSE(wasAcceptedWhenShown);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Accepted, way.Accepted);
    }
}

namespace {

struct TEnterCase {
    int Tabs; // from the first list, along the tab order
    bool Closes;
    bool Accepted;
};

} // namespace

// Enter confirms nothing while a list has the focus; on a button reached
// with Tab it presses that button. Both Return and the keypad's Enter.
TEST(SetupForm, EnterPressesTheFocusedButtonAndNothingElse) {
    // From the first list, 0 to 2 tabs stay on the lists, where Enter does nothing. 3 tabs reach
    // OK, which closes and confirms; 4 reach Отмена, which closes without confirming.
    const TEnterCase cases[] = {
        {0, false, false}, {1, false, false}, {2, false, false}, {3, true, true}, {4, true, false},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_Return, Qt::NoModifier},
                                                              {Qt::Key_Enter, Qt::KeypadModifier}};
    TSetupForm form;
    for (const TEnterCase& c : cases)
        for (const auto& [key, modifiers] : keys) {
            SCOPED_TRACE(testing::Message() << c.Tabs << " tabs, key " << key);
            bool open = true;
            WithModal([&] { form.exec(); },
                      [&](QWidget*) {
                          // Focus is set explicitly so that counting tabs starts from a known
                          // control on every showing.
                          form.HomeXSizeComboBox->setFocus();
                          for (int tab = 0; tab < c.Tabs; ++tab)
                              QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
                          QTest::keyClick(form.focusWidget(), key, modifiers);
                          // Read straight after the key, so a close caused by Enter is told apart
                          // from the Cancel click that follows.
                          open = form.isVisible();
                          // Cancel ends a showing Enter left open, so that exec returns before the
                          // next case.
                          if (open)
                              form.CancelButton->click();
                      });
            EXPECT_EQ(open, !c.Closes);
            EXPECT_EQ(form.Accepted, c.Accepted);
        }
    // In a QDialog a default or auto-default button is what Enter presses, so none may be one.
    EXPECT_FALSE(form.OkButton->isDefault());
    EXPECT_FALSE(form.OkButton->autoDefault());
    EXPECT_FALSE(form.CancelButton->autoDefault());
}

// Centred over its owner the first time, then where the user left it.
TEST(SetupForm, KeepsItsPlaceBetweenShowings) {
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    // Parented to owner, so the first showing centres over the owner's geometry.
    TSetupForm form(&owner);
    QPoint firstCentre;
    WithModal([&] { form.exec(); },
              [&](QWidget*) {
                  firstCentre = form.geometry().center();
                  // As the window manager moves it: not a place the program chose.
                  form.move(form.pos() + QPoint(40, 30));
                  // move() marks the widget as explicitly placed; clearing the mark leaves only
                  // the new position, as after a user's drag.
                  form.setAttribute(Qt::WA_Moved, false);
                  form.CancelButton->click();
              });
    // A Manhattan distance of 1 allows a pixel of rounding when halving an odd difference in
    // sizes.
    EXPECT_LE((firstCentre - owner.geometry().center()).manhattanLength(), 1);
    QPoint secondCentre;
    WithModal([&] { form.exec(); },
              [&](QWidget*) {
                  secondCentre = form.geometry().center();
                  form.CancelButton->click();
              });
    // The second showing keeps the 40, 30 offset instead of centring again.
    EXPECT_EQ(secondCentre, firstCentre + QPoint(40, 30));
}
