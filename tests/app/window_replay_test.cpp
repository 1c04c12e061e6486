// The real window, driven by QTest through an example script, ends in the same state and
// writes the same record file as gasort-lab's replay of the script.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "error_box.h"
#include "main_window.h"
#include "script/runner.h"
#include "script/script.h"
#include "support/scratch.h"
#include "ui_ga_unit1.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// Clicks, types and moves the window's widgets; answers the save dialog and the message box
// as the script says.
class WindowActuator : public Actuator, private UserDialogs {
public:
    explicit WindowActuator(std::ostream& out) : out_(out) {
        window_.setDialogs(this);
        form_.setDecimalSeparator('.');
        window_.show();
    }
    ~WindowActuator() override { window_.setDialogs(nullptr); }

    void click(const std::string& component) override {
        QTest::mouseClick(widget<QAbstractButton>(component), Qt::LeftButton);
    }
    void type(const std::string& component, const std::string& text) override {
        auto* box = widget<QAbstractSpinBox>(component);
        box->setFocus();
        box->findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(box, QString::fromStdString(text));
        QTest::keyClick(box, Qt::Key_Return);
    }
    void step(const std::string& component, std::int64_t steps) override {
        widget<QAbstractSpinBox>(component)->stepBy(static_cast<int>(steps));
    }
    void setChecked(const std::string& component, bool checked) override {
        auto* box = widget<QCheckBox>(component);
        if (box->isChecked() != checked) {
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        }
    }
    void move(const std::string& component, std::int64_t position) override {
        widget<QSlider>(component)->setValue(static_cast<int>(position));
    }
    void record(const std::optional<std::string>& answer) override {
        answer_ = answer;
        click("BitBtn1");
        answer_.reset();  // a later bare click's dialog is cancelled
    }
    void close() override { window_.close(); }
    const TForm1& form() const override { return form_; }

private:
    template <typename Widget>
    Widget* widget(const std::string& name) {
        auto* found = window_.findChild<Widget*>(QString::fromStdString(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    std::optional<std::string> askRecordFileName() override { return answer_; }
    void showMessage(const std::string& text) override { out_ << "MESSAGE: " << text << "\n"; }

    std::ostream& out_;
    Session session_;
    TForm1& form_ = session_.form();
    MainWindow window_{session_};
    std::optional<std::string> answer_;
};

using WindowReplay = test::InScratch;

TEST_F(WindowReplay, SameStateAndRecordAsTheLab) {
    std::ifstream in(fs::path(GASORT_EXAMPLES) / "manual.script");
    std::vector<Action> actions;
    ASSERT_EQ(parseScript(in, actions), "");

    std::vector<std::string> errors;
    setErrorBox([&](QWidget*, const QString& text) {
        errors.push_back(text.toStdString());
        return true;
    });
    std::ostringstream windowOut;
    {
        WindowActuator window(windowOut);
        runScript(actions, window, windowOut);
    }
    setErrorBox(nullptr);
    const std::string windowRecord = test::readFile("manual.csv");

    std::ostringstream labOut;
    FormActuator lab(0, '.', &labOut);
    runScript(actions, lab, labOut);
    const std::string labRecord = test::readFile("manual.csv");

    // The lab prints an escaping error where the window shows its error box.
    std::string labWithoutErrors;
    std::istringstream lines(labOut.str());
    int labErrors = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("ERROR: ", 0) == 0) {
            ++labErrors;
        } else {
            labWithoutErrors += line + "\n";
        }
    }
    EXPECT_EQ(windowOut.str(), labWithoutErrors);
    EXPECT_EQ(static_cast<int>(errors.size()), labErrors);
    EXPECT_FALSE(windowRecord.empty());
    EXPECT_EQ(windowRecord, labRecord);
}

}  // namespace
}  // namespace gasort
