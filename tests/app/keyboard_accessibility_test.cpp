// The window without a mouse: Return and Enter press the focused button, and a screen reader
// finds a name for every control.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include "main_window.h"
#include "ui_ga_unit1.h"

namespace gasort {
namespace {

// Each test starts with the window shown and activated, so that setFocus and key clicks act on the
// active window.
class KeyboardTest : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        window.activateWindow();
    }

    // Members are built in declaration order: form refers into session and window takes session,
    // so session must stay declared first.
    Session session;
    TForm1& form = session.form();
    MainWindow window{session};
};

TEST_F(KeyboardTest, ReturnEnterAndSpacePressTheFocusedButtonOnce) {
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier},
        {"Space", Qt::Key_Space, Qt::NoModifier},
    };
    QPushButton* sortIt = window.ui().Button3;
    sortIt->setFocus();
    // Each key gets a fresh spy on the same focused button, so each count covers that one key
    // alone.
    for (const auto& k : keys) {
        SCOPED_TRACE(k.name);
        QSignalSpy clicked(sortIt, &QPushButton::clicked);
        QTest::keyClick(sortIt, k.key, k.modifiers);
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(KeyboardTest, ReturnRunsTheHandlerOfTheFocusedButtonOnly) {
    window.ui().Button1->setFocus();
    // Only Button1's handler may run: the population takes the creation size and the count label
    // shows it.
    QTest::keyClick(window.ui().Button1, Qt::Key_Return);
    EXPECT_EQ(form.store.POCET, 20);  // "New" made a population of the creation size
    EXPECT_EQ(window.ui().Label6->text(), "20");
}

TEST_F(KeyboardTest, HeldReturnModifiedReturnAndDisabledButtonsDoNotClick) {
    QPushButton* sortIt = window.ui().Button3;
    sortIt->setFocus();
    QSignalSpy clicked(sortIt, &QPushButton::clicked);
    // The last argument marks the press as an auto-repeat, as a held key sends it; the button must
    // not click on it.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"), true);
    QApplication::sendEvent(sortIt, &repeat);
    // Ctrl+Return and Return on a disabled button are the other two refused presses; together with
    // the repeat they must leave the spy at zero.
    QTest::keyClick(sortIt, Qt::Key_Return, Qt::ControlModifier);
    sortIt->setEnabled(false);
    QTest::keyClick(sortIt, Qt::Key_Return);
    EXPECT_EQ(clicked.count(), 0);
}

QString accessibleName(QWidget* widget) {
    // A widget without an accessible interface yields an empty name, which then fails the
    // emptiness check.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(KeyboardTest, EveryControlHasItsOwnAccessibleName) {
    auto& ui = window.ui();
    // What the user reaches with Tab, and the strip.
    QList<QWidget*> controls{ui.Image1};
    // Only the window's direct children that take focus are counted, plus the strip, which is
    // added by hand.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->focusPolicy() != Qt::NoFocus && w->parentWidget() == &window) controls.append(w);
    }
    // The count guards the filter: if a control is added, removed or reparented, the test stops
    // here before any names are checked.
    ASSERT_EQ(controls.size(), 31);  // 16 buttons, 9 spin boxes, 3 check boxes, 2 bars, the strip
    QSet<QString> names;
    for (QWidget* control : controls) {
        const QString name = accessibleName(control);
        EXPECT_FALSE(name.trimmed().isEmpty()) << control->objectName().toStdString();
        // The set is filled as the loop goes, so of two controls sharing a name, the second one is
        // reported.
        EXPECT_FALSE(names.contains(name)) << "shared name " << name.toStdString();
        names.insert(name);
    }
}

TEST_F(KeyboardTest, NamesAreTheCaptionsOrWhatTheControlIsFor) {
    auto& ui = window.ui();
    const struct {
        QWidget* control;
        const char* name;
    } expected[] = {
        {ui.Button12, "Tournament 2 & M"},  // as shown: the doubled "&" is one
        {ui.Button9, "A vs. B  tour. elimination"},
        {ui.CheckBox3, "Elitismus"},
        {ui.BitBtn1, "Record file"},
        {ui.SpinEdit1, "Creation size"},
        {ui.SpinEdit4, "No:"},
        {ui.SpinEdit6, "repeat x"},
        {ui.FloatSpinEdit1, "priority"},
        {ui.TrackBar2, "Intensity of mutation"},
        {ui.SpinEdit3, "Tournament4 + Crossover steps per cycle"},
        {ui.SpinEdit8, "Tournament run cycles"},
        {ui.Image1, "Population"},
    };
    // Each name is either the visible caption or, where the caption says little or is absent, what
    // the control is for.
    for (const auto& e : expected) {
        EXPECT_EQ(accessibleName(e.control).toStdString(), e.name)
            << e.control->objectName().toStdString();
    }
    // A hint stays the description; the window's captions and hints are unchanged.
    QAccessibleInterface* force = QAccessible::queryAccessibleInterface(ui.FloatSpinEdit1);
    // FloatSpinEdit1 is named "priority", while its hint becomes the accessible description.
    EXPECT_EQ(force->text(QAccessible::Description), "evolutionary force");
    EXPECT_EQ(ui.Button12->text(), "Tournament 2 && M");
    // BitBtn1 shows only an icon, so its name "Record file" cannot come from a caption.
    EXPECT_TRUE(ui.BitBtn1->text().isEmpty());
    EXPECT_EQ(ui.SpinEdit3->toolTip(), "T4+C per cycle");
}

}  // namespace
}  // namespace gasort
