#include "main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "error_box.h"
#include "model_spin_box.h"
#include "population_image.h"
#include "ui_ga_unit1.h"

namespace gasort {
namespace {

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { window.show(); }
    void TearDown() override { setErrorBox(nullptr); }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QRgb pixel(int x, int y) { return window.ui().Image1->picture().pixel(x, y); }

    TForm1 form;
    MainWindow window{form};
};

TEST_F(MainWindowTest, StartsWithTheDesignedValues) {
    auto& ui = window.ui();
    EXPECT_EQ(window.windowTitle(), "Sorting problem by GA permutation method");
    EXPECT_EQ(window.size(), QSize(639, 422));
    EXPECT_EQ(ui.SpinEdit4->value(), 11);
    EXPECT_EQ(ui.FloatSpinEdit1->text(), "1.10");
    EXPECT_EQ(ui.Label6->text(), "0");
    EXPECT_EQ(ui.Label7->text(), "Label7");
    EXPECT_FALSE(ui.CheckBox1->isChecked());
    EXPECT_EQ(ui.TrackBar1->value(), 77);
    EXPECT_EQ(ui.TrackBar2->value(), 100);
    EXPECT_EQ(ui.Button12->text(), "Tournament 2 && M");
    EXPECT_TRUE(ui.Image1->picture().isNull());
    // The window's hint display is off for these two: their hint is kept but never shown.
    EXPECT_TRUE(ui.Button9->toolTip().isEmpty());
    EXPECT_TRUE(ui.Button2->toolTip().isEmpty());
    EXPECT_EQ(ui.Button7->toolTip(), "Number of best ... see \"New\"");
}

TEST_F(MainWindowTest, ClickingNewFillsModelAndPicture) {
    auto& ui = window.ui();
    click(ui.Button1);
    EXPECT_EQ(form.store.POCET, 20);
    EXPECT_EQ(ui.Label6->text(), "20");
    // Background, then the first individual's genes in its colour on black.
    EXPECT_EQ(pixel(0, 0), QColor(0x33, 0x33, 0x33).rgb());
    const QImage& picture = ui.Image1->picture();
    bool geneColourSeen = false;
    for (int y = 7; y < 23; ++y) {
        for (int x = 34; x < 59; ++x) {
            geneColourSeen = geneColourSeen || picture.pixel(x, y) == QColor(0, 0, 0xD7).rgb();
        }
    }
    EXPECT_TRUE(geneColourSeen);
}

TEST_F(MainWindowTest, ModelChangesReachTheWidgets) {
    auto& ui = window.ui();
    form.SpinEdit4.setValue(5);
    EXPECT_EQ(ui.SpinEdit4->value(), 5);
    form.CheckBox2.setChecked(true);
    EXPECT_TRUE(ui.CheckBox2->isChecked());
    form.Label7.setCaption("3");
    EXPECT_EQ(ui.Label7->text(), "3");
}

TEST_F(MainWindowTest, TypedAndSteppedValuesGoThroughTheModel) {
    auto& ui = window.ui();
    click(ui.Button1);  // "No:" may now reach 20
    ui.SpinEdit4->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(ui.SpinEdit4, "50");
    QTest::keyClick(ui.SpinEdit4, Qt::Key_Return);
    EXPECT_EQ(form.SpinEdit4.Value(), 20);
    EXPECT_EQ(ui.SpinEdit4->value(), 20);
    ui.SpinEdit4->stepBy(-3);
    EXPECT_EQ(form.SpinEdit4.Value(), 17);
    ui.TrackBar2->setValue(19);  // as a user's move
    EXPECT_EQ(form.TrackBar2.Position(), 19);
    EXPECT_EQ(ui.Label7->text(), "19");
    EXPECT_FALSE(ui.CheckBox1->isChecked());
}

TEST_F(MainWindowTest, EscapingErrorReachesTheErrorBox) {
    auto& ui = window.ui();
    QString shown;
    setErrorBox([&](QWidget*, const QString& text) {
        shown = text;
        return true;
    });
    click(ui.Button1);
    form.FloatSpinEdit1.userType("10", '.');
    click(ui.Button4);  // the weight sum of 20 places at force 10 does not fit 64 bits
    EXPECT_EQ(shown,
              "Invalid floating point operation.\n\nPress OK to ignore and risk data "
              "corruption.\nPress Cancel to kill the program.");
    EXPECT_TRUE(window.isVisible());
}

TEST(ErrorBoxText, KeepsAFullStopThatIsThere) {
    EXPECT_EQ(errorBoxText("Disk full."),
              "Disk full.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to "
              "kill the program.");
}

}  // namespace
}  // namespace gasort
