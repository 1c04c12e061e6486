// After runs clicked in the shown window (the widgets follow the models once per handled
// event), every widget shows its model's state and Image1 shows the picture of the last
// redraw.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <vector>

#include "error_box.h"
#include "main_window.h"
#include "model_decimal_spin_box.h"
#include "model_spin_box.h"
#include "population_image.h"
#include "ui_ga_unit1.h"

namespace gasort {
namespace {

class ShownState : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Keeps what every redraw showed, at the moment of the redraw.
        const auto repaint = form.onRedraw;
        form.onRedraw = [this, repaint] {
            lastRedraw.assign(form.view.columns().begin(), form.view.columns().end());
            repaint();
        };
    }
    void TearDown() override { setErrorBox(nullptr); }

    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    void expectWidgetsShowModels() {
        auto& ui = window.ui();
        const struct {
            ModelSpinBox* box;
            const SpinEdit& model;
        } boxes[] = {{ui.SpinEdit1, form.SpinEdit1}, {ui.SpinEdit2, form.SpinEdit2},
                     {ui.SpinEdit3, form.SpinEdit3}, {ui.SpinEdit4, form.SpinEdit4},
                     {ui.SpinEdit5, form.SpinEdit5}, {ui.SpinEdit6, form.SpinEdit6},
                     {ui.SpinEdit7, form.SpinEdit7}, {ui.SpinEdit8, form.SpinEdit8}};
        for (const auto& b : boxes) {
            EXPECT_EQ(b.box->value(), b.model.Value()) << b.box->objectName().toStdString();
            EXPECT_EQ(b.box->findChild<QLineEdit*>()->text(), QString::number(b.model.Value()))
                << b.box->objectName().toStdString();
        }
        EXPECT_EQ(ui.FloatSpinEdit1->findChild<QLineEdit*>()->text(),
                  QString::fromStdString(form.FloatSpinEdit1.text(form.decimalSeparator())));
        EXPECT_EQ(ui.CheckBox1->isChecked(), form.CheckBox1.Checked());
        EXPECT_EQ(ui.CheckBox2->isChecked(), form.CheckBox2.Checked());
        EXPECT_EQ(ui.CheckBox3->isChecked(), form.CheckBox3.Checked());
        EXPECT_EQ(ui.TrackBar1->value(), form.TrackBar1.Position());
        EXPECT_EQ(ui.TrackBar2->value(), form.TrackBar2.Position());
        for (const auto& [label, model] :
             {std::pair{ui.Label6, &form.Label6}, std::pair{ui.Label7, &form.Label7}}) {
            EXPECT_EQ(label->text(), QString::fromStdString(model->Caption()));
            // A caption the program wrote sizes the label (the designed "Label7" keeps its box).
            if (model->Caption() != "Label7") {
                EXPECT_EQ(label->size(), label->sizeHint()) << label->text().toStdString();
            }
        }
    }

    // What Image1 shows on screen after the turn of the event loop, beside the picture that
    // the last redraw defines, drawn from the columns kept at that redraw.
    void expectPictureOfLastRedraw() {
        QApplication::processEvents();
        ASSERT_FALSE(lastRedraw.empty());
        Store kept;
        kept.POCET = 0;
        for (const auto& column : lastRedraw) {
            *kept.A[column.KAM] = column.CO;
            kept.ELITISM = kept.ELITISM || column.KAM == 0;
            kept.POCET = std::max(kept.POCET, column.KAM);
        }
        PopulationView view;
        view.capture(kept);
        PopulationImage expected;
        expected.resize(window.ui().Image1->size());
        expected.setView(&view);
        const QImage shown =
            window.ui().Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage& drawn = expected.picture();
        EXPECT_TRUE(shown.copy(drawn.rect()) == drawn);
    }

    Session session;
    TForm1& form = session.form();
    MainWindow window{session};
    std::vector<PopulationView::Column> lastRedraw;
};

TEST_F(ShownState, AfterClickedRuns) {
    auto& ui = window.ui();
    form.SpinEdit1.setValue(120);
    click(ui.Button1);
    ui.TrackBar2->setValue(60);  // as a user's move: ticks "Mut.,"
    form.SpinEdit6.setValue(30);
    click(ui.Button8);  // roulette: thousands of writes of "No:" and redraws
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_TRUE(form.CheckBox2.Checked());
    expectWidgetsShowModels();
    expectPictureOfLastRedraw();

    click(ui.CheckBox3);  // "Elitismus": the elite column and a lower bound of 0
    click(ui.Button2);    // "do_T" stops elitism again
    EXPECT_FALSE(form.CheckBox3.Checked());
    expectWidgetsShowModels();
    expectPictureOfLastRedraw();
}

TEST_F(ShownState, ErrorBoxSeesTheWindowAsTheHandlerLeftIt) {
    auto& ui = window.ui();
    form.SpinEdit1.setValue(120);
    click(ui.Button1);
    form.FloatSpinEdit1.userType("1.20", '.');  // the weight sum outgrows 64 bits mid-cycle
    form.SpinEdit6.setValue(5);
    int boxes = 0;
    setErrorBox([&](QWidget*, const QString&) {
        ++boxes;
        expectWidgetsShowModels();
        return true;
    });
    click(ui.Button8);
    EXPECT_EQ(boxes, 1);
    expectWidgetsShowModels();
    expectPictureOfLastRedraw();
}

}  // namespace
}  // namespace gasort
