// The session written as a script of the lab's run, a line per action as it happens.
#include "session/session_log.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/control_rows.h"
#include "support/scratch.h"
#include "window/control_table.h"

namespace gasort {
namespace {

using test::row;

TEST(SessionLog, EachActionIsALineOfTheScript) {
    using Kind = UserAction::Kind;
    const struct {
        UserAction action;
        const char* line;
    } cases[] = {
        {{Kind::Click, row("Button12")}, "click \"Tournament 2 & M\""},
        {{Kind::Click, row("BitBtn1")}, "click BitBtn1"},  // closing the open record
        {{Kind::Type, row("SpinEdit4"), "7"}, "type \"No:\" 7"},
        {{Kind::Type, row("SpinEdit1"), " 25 "}, "type SpinEdit1 \" 25 \""},
        {{Kind::Type, row("SpinEdit1"), ""}, "type SpinEdit1 \"\""},
        {{Kind::Type, row("FloatSpinEdit1"), "2,5"}, "type FloatSpinEdit1 2,5"},
        {{Kind::Type, row("SpinEdit1"), "5\"x"}, "type SpinEdit1 5\"x"},
        // Neither bare nor quoted can hold it; no box takes a double quote anyway.
        {{Kind::Type, row("SpinEdit1"), "\"5 x\""}, "type SpinEdit1 \"'5 x'\""},
        {{Kind::Step, row("SpinEdit6"), {}, 3}, "step SpinEdit6 +3"},
        {{Kind::Step, row("FloatSpinEdit1"), {}, -12}, "step FloatSpinEdit1 -12"},
        {{Kind::Step, row("SpinEdit6"), {}, 0}, "step SpinEdit6 +0"},
        {{Kind::Tick, row("CheckBox3")}, "tick \"Elitismus\""},
        {{Kind::Untick, row("CheckBox1")}, "untick \"Mut.,\""},
        {{Kind::Move, row("TrackBar2"), {}, 250}, "move TrackBar2 250"},
        {{Kind::Close}, "close"},
    };
    for (const auto& c : cases) EXPECT_EQ(scriptLine(c.action, false), c.line) << c.line;
    EXPECT_EQ(scriptLine({Kind::Click, row("BitBtn1")}, true), std::nullopt);
    EXPECT_EQ(scriptLine({Kind::Click, controlTable().size()}, false), std::nullopt);
}

TEST(SessionLog, RecordAnswersAndTheSeparator) {
    EXPECT_EQ(recordLine(std::nullopt), "record cancel");
    EXPECT_EQ(recordLine("run.csv"), "record run.csv");
    EXPECT_EQ(recordLine("my runs/first.csv"), "record \"my runs/first.csv\"");
    EXPECT_EQ(recordLine("cancel"), "record \"cancel\"");
    EXPECT_EQ(separatorLine(','), "decimal-separator ,");
}

TEST(SessionLog, WritesAsTheSessionGoes) {
    test::ScratchDir scratch;
    Session session(0, ',');
    std::vector<std::string> lines;
    {
        SessionLog log(session, [&](const std::string& line) { lines.push_back(line); });
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], "decimal-separator ,");
        session.perform({UserAction::Kind::Click, row("Button1")});
        EXPECT_EQ(lines.back(), "click \"New\"");
        // The record click is written once the dialog is answered.
        session.answerRecordFileName((scratch.path / "run").string());
        session.perform({UserAction::Kind::Click, row("BitBtn1")});
        EXPECT_EQ(lines.back(), "record " + (scratch.path / "run.csv").string());
        session.perform({UserAction::Kind::Click, row("BitBtn1")});
        EXPECT_EQ(lines.back(), "click BitBtn1");
        // An action that fails is written all the same: it ran, as far as it went.
        session.perform({UserAction::Kind::Type, row("FloatSpinEdit1"), "10"});
        EXPECT_FALSE(session.perform({UserAction::Kind::Click, row("Button4")}));
        EXPECT_EQ(lines.back(), "click \"Crossover\"");
    }
    const std::size_t written = lines.size();
    session.perform({UserAction::Kind::Click, row("Button3")});
    EXPECT_EQ(lines.size(), written);  // the log has stopped
}

}  // namespace
}  // namespace gasort
