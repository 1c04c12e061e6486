/*
 * Drives the Qt main window over a Session's form. Widgets are clicked, typed into and stepped
 * with QTest, and the checks read the form's model values, the widgets and the pixels of the
 * strip's picture. Errors thrown by handlers are routed to a replaceable error box; TearDown
 * resets it, so no test leaves its stub installed. Death tests run the Cancel path of that box in
 * a child process and check what it leaves on disk. The save-dialog tests run under a temporary
 * HOME, and a zero-delay timer answers the modal dialog from inside its event loop.
 */
#include "main_window.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "error_box.h"
#include "model_spin_box.h"
#include "population_image.h"
#include "qt_dialogs.h"
#include "runtime/errors.h"
#include "support/file_size_limit.h"
#include "support/scratch.h"
#include "support/scripted_dialogs.h"
#include "ui_ga_unit1.h"
#include "window/control_table.h"

namespace gasort {
namespace {

class MainWindowTest : public testing::Test {
protected:
    void SetUp() override { window.show(); }
    // Tests install error boxes that capture their locals by reference; resetting the box keeps
    // such a stub from outliving the test.
    void TearDown() override { setErrorBox(nullptr); }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Reads the strip's last drawn picture, not the screen; before any redraw the picture is null.
    QRgb pixel(int x, int y) { return window.ui().Image1->picture().pixel(x, y); }

    Session session;
    TForm1& form = session.form();
    MainWindow window{session};
};

TEST_F(MainWindowTest, StartsWithTheDesignedValues) {
    auto& ui = window.ui();
    EXPECT_EQ(window.windowTitle(), "Sorting problem by GA permutation method");
    EXPECT_EQ(window.size(), QSize(639, 422));
    EXPECT_EQ(ui.SpinEdit4->value(), 11);
    EXPECT_EQ(ui.FloatSpinEdit1->text(), "1.10");
    EXPECT_EQ(ui.Label6->text(), "0");
    EXPECT_EQ(ui.Label6->font().pixelSize(), 16);  // the count: large, bold and navy
    EXPECT_TRUE(ui.Label6->font().bold());
    EXPECT_EQ(ui.Label6->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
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

// The record button shows the picture file of the resources, pixel for pixel.
TEST_F(MainWindowTest, RecordButtonShowsTheFloppyPicture) {
    auto& ui = window.ui();
    EXPECT_EQ(ui.BitBtn1->iconSize(), QSize(16, 16));
    const QImage file(GASORT_RESOURCES "/floppy.xpm");
    ASSERT_FALSE(file.isNull());
    // The icon is taken at 16 x 16 and ratio 1, so its pixels line up one to one with the file.
    // Converting it to the file's format makes the comparison about colours, not storage.
    const QImage shown = ui.BitBtn1->icon().pixmap(QSize(16, 16), 1.0).toImage();
    EXPECT_EQ(shown.convertToFormat(file.format()), file);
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
    // Scans the first gene cell of column 1 (x 34 to 58, y 7 to 22) for the colour given at
    // creation; one matching pixel is enough, so digits drawn over the cell do not matter.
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
    // The typed 50 is clamped by the model to the maximum of 20, and the widget then shows the
    // model's value, not the text that was typed.
    QTest::keyClicks(ui.SpinEdit4, "50");
    QTest::keyClick(ui.SpinEdit4, Qt::Key_Return);
    EXPECT_EQ(form.SpinEdit4.Value(), 20);
    EXPECT_EQ(ui.SpinEdit4->value(), 20);
    // Stepping also goes through the model: 20 - 3 gives 17.
    ui.SpinEdit4->stepBy(-3);
    EXPECT_EQ(form.SpinEdit4.Value(), 17);
    ui.TrackBar2->setValue(19);  // as a user's move
    EXPECT_EQ(form.TrackBar2.Position(), 19);
    EXPECT_EQ(ui.Label7->text(), "19");
    EXPECT_FALSE(ui.CheckBox1->isChecked());
}

// A spin box's change handler runs inside the same guard as a button's handler.
TEST_F(MainWindowTest, SpinBoxHandlerErrorsReachTheErrorBox) {
    auto& ui = window.ui();
    int shown = 0;
    setErrorBox([&](QWidget*, const QString&) {
        ++shown;
        return true;
    });
    // Every change throws, so the stepped change and the typed change each reach the box once, for
    // two showings.
    form.SpinEdit4.OnChange = [] { throw InvalidOperationError(); };
    ui.SpinEdit4->stepBy(-3);
    ui.SpinEdit4->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(ui.SpinEdit4, "5");
    QTest::keyClick(ui.SpinEdit4, Qt::Key_Return);
    EXPECT_EQ(shown, 2);
    // The throw does not undo the typed value: the model keeps 5.
    EXPECT_EQ(form.SpinEdit4.Value(), 5);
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
    // The box answered true, so the program carries on and the window stays open.
    EXPECT_TRUE(window.isVisible());
}

// Whether any pixel of the cell at (x, y) and 25 x 16 pixels has the colour.
bool cellShows(const QImage& picture, int x, int y, QRgb colour) {
    // Example: the cell at (9, 7) covers x 9 to 33 and y 7 to 22.
    for (int row = y; row < y + 16; ++row) {
        for (int column = x; column < x + 25; ++column) {
            if (picture.pixel(column, row) == colour) return true;
        }
    }
    return false;
}

TEST_F(MainWindowTest, EliteColumnAfterNewAndElitismus) {
    auto& ui = window.ui();
    click(ui.Button1);
    click(ui.CheckBox3);
    EXPECT_TRUE(form.store.ELITISM);
    EXPECT_EQ(ui.Label6->text(), "20");
    const QImage& picture = ui.Image1->picture();
    // Both cells of the elite column at x 9 are checked by any pixel matching, so text drawn
    // inside a cell does not spoil the check.
    EXPECT_TRUE(cellShows(picture, 9, 7, QColor(0, 0x80, 0).rgb()));
    EXPECT_TRUE(cellShows(picture, 9, 171, QColor(0x77, 0xF7, 0).rgb()));
}

TEST_F(MainWindowTest, CrossoverButtonShowsCutAndChild) {
    auto& ui = window.ui();
    click(ui.Button1);
    click(ui.Button13);
    // Crossover appends one child, raising the count from 20 to 21.
    EXPECT_EQ(form.store.POCET, 21);
    EXPECT_EQ(ui.Label7->text(), QString::fromStdString(form.Label7.Caption()));
    // Label7 mirrors the model's caption, which is one character long here.
    EXPECT_EQ(ui.Label7->text().size(), 1);
    // The child is individual 21, drawn in column 21 (x = 534) in $7C007C.
    EXPECT_TRUE(cellShows(ui.Image1->picture(), 534, 7, QColor(0x7C, 0, 0x7C).rgb()));
}

TEST_F(MainWindowTest, PictureFollowsTheLastRedrawOnly) {
    auto& ui = window.ui();
    click(ui.Button1);
    const QImage before = ui.Image1->picture().copy();
    form.store.A[1]->C = 0x00FFFF;  // a change without a redraw stays invisible
    EXPECT_EQ(ui.Image1->picture(), before);
    // Only the redraw carries the changed colour into the picture.
    form.ZOBRAZ_VSE();
    EXPECT_NE(ui.Image1->picture(), before);
}

// The strip paints every pixel of its place: the picture where it reaches, the window's
// background before the first redraw and beside the picture once the window is wider.
TEST_F(MainWindowTest, StripShowsThePictureOnTheWindowBackground) {
    auto& ui = window.ui();
    const QColor background = window.palette().color(QPalette::Window);
    const auto shownStrip = [&] { return window.grab(ui.Image1->geometry()).toImage(); };
    const auto onlyColour = [](const QImage& image, QRect area, QColor colour) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.pixelColor(x, y) != colour) return false;
            }
        }
        return true;
    };
    // Before the first redraw there is no picture, so all 639 x 250 pixels of the strip must show
    // the window's background.
    EXPECT_TRUE(onlyColour(shownStrip(), QRect(0, 0, 639, 250), background));

    click(ui.Button1);
    ASSERT_EQ(ui.Image1->picture().width(), 639);  // made now, at the strip's width
    // Widening the window widens the strip to 700 pixels while the picture keeps its 639, so the
    // last 61 columns must show the background.
    window.resize(700, window.height());
    const QImage strip = shownStrip();
    ASSERT_EQ(strip.size(), QSize(700, 250));
    // The grab is converted because its format may differ from the picture's RGB32.
    EXPECT_EQ(strip.copy(0, 0, 639, 250).convertToFormat(QImage::Format_RGB32),
              ui.Image1->picture());
    EXPECT_TRUE(onlyColour(strip, QRect(639, 0, 61, 250), background));
}

TEST_F(MainWindowTest, FullDiskReachesTheErrorBoxAndStopsTheRun) {
    auto& ui = window.ui();
    test::ScratchDir scratch;
    test::ScriptedDialogs dialogs;
    // The scripted dialog answers the save dialog with a file in the scratch folder, so the record
    // is written there.
    dialogs.answers.push_back((scratch.path / "full.csv").string());
    window.setDialogs(&dialogs);
    QString shown;
    setErrorBox([&](QWidget*, const QString& text) {
        shown = text;
        return true;
    });
    click(ui.BitBtn1);
    form.SpinEdit1.setValue(120);
    click(ui.Button1);
    form.SpinEdit6.setValue(99);
    {
        // Inside this scope, writes to the record fail with "File too large", as the check below
        // expects; leaving the scope ends the limit before the checks run.
        const test::FileSizeLimit fullDisk(0);
        click(ui.Button8);
    }
    EXPECT_TRUE(shown.startsWith("I/O error: File too large.\n\n")) << shown.toStdString();
    // The run stopped at the error, so the population is still the 120 made by New.
    EXPECT_EQ(form.store.POCET, 120);
    EXPECT_TRUE(window.isVisible());
    // The window holds a pointer to the local dialogs, so it is cleared before they go out of
    // scope.
    window.setDialogs(nullptr);
}

TEST_F(MainWindowTest, CancelInTheErrorBoxHandsTheRecordOverFirst) {
    // The threadsafe style starts the child as a new run of the test binary rather than a fork.
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    test::ScratchDir scratch;
    // The box answers false (Cancel) to the throwing OnChange. The child must then exit with
    // status 0 and never reach exit(3), after handing the buffered record text to the file.
    EXPECT_EXIT(
        {
            // The death test's child is this test started again: it leaves no folder of its
            // own and records into its parent's.
            std::filesystem::remove_all(scratch.path);
            test::ScriptedDialogs dialogs;
            dialogs.answers.push_back(
                (test::ScratchDir::pathOf(::getppid()) / "cancelled.csv").string());
            window.setDialogs(&dialogs);
            click(window.ui().BitBtn1);
            form.record.CSV.write("still buffered\r\n");
            setErrorBox([](QWidget*, const QString&) { return false; });
            form.SpinEdit4.OnChange = [] { throw std::runtime_error("Disk full"); };
            window.ui().SpinEdit4->stepBy(-1);
            std::exit(3);  // not reached
        },
        testing::ExitedWithCode(0), "");
    // The text written only to the buffer must be on disk once the child has ended.
    EXPECT_EQ(test::readFile(scratch.path / "cancelled.csv"), "still buffered\r\n");
}

TEST(SaveDialog, NameWithoutExtensionGetsCsv) {
    QTemporaryDir home;
    // With HOME pointing at a temporary folder, the bare name "run" resolves inside it and must
    // come back with .csv added.
    qputenv("HOME", home.path().toUtf8());
    QtUserDialogs dialogs(nullptr);
    // The zero-delay timer fires inside the modal dialog's event loop; there it finds the dialog,
    // checks its filter, selects a name and accepts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Text file, comma separated (*.csv)"});
        dialog->selectFile("run");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const auto name = dialogs.askRecordFileName();
    ASSERT_TRUE(name.has_value());
    EXPECT_EQ(QString::fromStdString(*name), QDir(home.path()).filePath("run.csv"));
}

TEST(SaveDialog, LeavesNoSettingsBehind) {
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    // XDG_CONFIG_HOME is placed inside the temporary home, so any settings file the dialog wrote
    // would show up in the listing below.
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(".config").toUtf8());
    QtUserDialogs dialogs(nullptr);
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile("run");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    ASSERT_TRUE(dialogs.askRecordFileName().has_value());
    // The home folder must still be empty after the dialog closes.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST(ErrorBox, CancelEndsTheProgramAtOnce) {
    testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The tick goes through performInWindow, as a scripted action would. Its throwing OnChange
    // meets a box that answers Cancel, which must end the process with status 0 before exit(3) is
    // reached.
    EXPECT_EXIT(
        {
            Session session;
            session.form().CheckBox3.OnChange = [] { throw std::runtime_error("Disk full"); };
            setErrorBox([](QWidget*, const QString&) { return false; });
            performInWindow(nullptr, session,
                            {UserAction::Kind::Tick, rowOf(*findComponent("CheckBox3"))});
            std::exit(3);  // not reached
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace gasort
