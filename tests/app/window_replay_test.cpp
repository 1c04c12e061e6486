// The real window, driven by QTest through an example script, ends in the same state and
// writes the same record file as gasort-lab's replay of the script.
#include "window_replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "error_box.h"
#include "main_window.h"
#include "script/runner.h"
#include "script/script.h"
#include "session_log_file.h"
#include "support/scratch.h"
#include "ui_ga_unit1.h"
#include "widget_actuator.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// A window on a session of its own, made before the actuator that drives it.
struct OwnWindow {
    Session session{0, '.'};
    MainWindow window{session, '.'};
};

// The window shown, its widgets driven as a user's clicks, keys and drags would drive them.
class WindowActuator : private OwnWindow, public WidgetActuator {
public:
    explicit WindowActuator(std::ostream& out)
        : WidgetActuator(OwnWindow::session.form(), window, out) {
        window.show();
    }
    Session& session() { return OwnWindow::session; }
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

std::vector<Action> exampleScript(const std::string& name) {
    std::vector<Action> actions;
    std::string error;
    EXPECT_TRUE(
        readReplayScript(std::string(GASORT_EXAMPLES) + "/" + name + ".script", actions, error))
        << error;
    return actions;
}

// gasort --replay: the example's actions run in the shown window print what the lab prints,
// leave the window open to the user, and the record is the lab's once the user closes it.
class ReplayInWindow : public test::InScratchWithParam<const char*> {};

TEST_P(ReplayInWindow, EndsWhereTheLabEnds) {
    const std::string example = GetParam();
    const std::vector<Action> actions = exampleScript(example);
    Session session;
    MainWindow window(session, scriptSeparator(actions));
    window.show();
    std::ostringstream out;
    replayInWindow(window, actions, out);
    EXPECT_EQ(out.str(),
              test::readFile(std::string(GASORT_EXAMPLES) + "/" + example + ".expected-output"));
    EXPECT_TRUE(window.isVisible());
    // The widgets show where the replay left the session.
    EXPECT_EQ(window.ui().Label6->text().toStdString(), session.form().Label6.Caption());
    window.close();
    EXPECT_EQ(test::readFile(example + ".csv"),
              test::readFile(std::string(GASORT_EXAMPLES) + "/" + example + ".expected-csv"));
}

INSTANTIATE_TEST_SUITE_P(Examples, ReplayInWindow,
                         testing::Values("manual", "roulette", "tournament"));

// gasort --session-log: a session clicked in the window, logged as it goes, replayed by the
// lab gives the window's record file again, byte for byte.
using SessionLogOfTheWindow = test::InScratch;

TEST_F(SessionLogOfTheWindow, ReplaysToTheSameRecord) {
    const std::vector<Action> actions = exampleScript("roulette");
    setErrorBox([](QWidget*, const QString&) { return true; });
    std::ostringstream windowOut;
    {
        WindowActuator window(windowOut);
        std::string error;
        const auto log = SessionLogFile::open("session.txt", window.session(), error);
        ASSERT_TRUE(log) << error;
        runScript(actions, window, windowOut);
    }
    setErrorBox(nullptr);
    const std::string windowRecord = test::readFile("roulette.csv");
    ASSERT_FALSE(windowRecord.empty());

    std::filesystem::create_directory("lab");
    std::ifstream in("session.txt");
    std::vector<Action> logged;
    ASSERT_EQ(parseScript(in, logged), "");
    std::filesystem::current_path("lab");
    std::ostringstream labOut;
    FormActuator lab(0, scriptSeparator(logged).value_or('?'), &labOut);
    runScript(logged, lab, labOut);
    EXPECT_EQ(test::readFile("roulette.csv"), windowRecord);
    std::filesystem::current_path("..");
}

}  // namespace
}  // namespace gasort
