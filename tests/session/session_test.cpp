// The session every front-end runs its actions through: the guard and the error box's text,
// the record file's name handed over before a click, the messages, the shown state and the
// one rule for the decimal separator.
#include "session/session.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "session/decimal_separator.h"
#include "support/control_rows.h"
#include "support/scratch.h"
#include "support/scripted_dialogs.h"
#include "window/control_table.h"

namespace gasort {
namespace {

using test::row;

// Builds a click on the control table's row for the named component, so the cases below can name
// controls as the form does.
UserAction click(const char* component) { return {UserAction::Kind::Click, row(component)}; }

// The text goes into the action exactly as given, spaces included. Trimming and parsing are the
// session's job, so " 25 " below must come out as 25.
UserAction typed(const char* component, const char* text) {
    return {UserAction::Kind::Type, row(component), text};
}

TEST(Session, AnEscapingErrorEndsTheActionWithTheErrorBoxText) {
    Session session;
    // New is clicked first so the later click has a population to work on. The Watcher test shows
    // POCET going from 0 to 20 when New runs.
    ASSERT_TRUE(session.perform(click("Button1")));
    ASSERT_TRUE(session.perform(typed("FloatSpinEdit1", "10")));
    // The weight sum of 20 places at force 10 does not fit 64 bits.
    EXPECT_FALSE(session.perform(click("Button4")));
    EXPECT_EQ(session.errorMessage(), "Invalid floating point operation");
    // errorMessage is the bare message, and errorText is the same message wrapped with the box's
    // OK and Cancel lines.
    EXPECT_EQ(session.errorText(),
              "Invalid floating point operation.\n\nPress OK to ignore and risk data "
              "corruption.\nPress Cancel to kill the program.");
    // The session goes on, as OK in the error box lets it.
    EXPECT_TRUE(session.perform(click("Button3")));
}

TEST(Session, ActionsReachTheModelsOfTheirControls) {
    // The second argument is the decimal separator: the comma is what lets "2,5" be typed and
    // "2,50" be shown.
    Session session(0, ',');
    const TForm1& form = session.form();
    struct Case {
        UserAction action;
        std::string shown;  // the control's line of the shown state afterwards
    };
    // Every case runs on the same session, so each starts from the state the one before it left.
    // Stepping SpinEdit1 by -30 from 25 stops at its minimum of 0. Stepping FloatSpinEdit1 by +3
    // from 2,50 gives 2,53. Moving TrackBar2 to 250 shows 200.
    const Case cases[] = {
        {typed("SpinEdit1", " 25 "), "SpinEdit1 25 0 120"},
        {{UserAction::Kind::Step, row("SpinEdit1"), {}, -30}, "SpinEdit1 0 0 120"},
        {typed("FloatSpinEdit1", "2,5"), "FloatSpinEdit1 2,50"},
        {{UserAction::Kind::Step, row("FloatSpinEdit1"), {}, 3}, "FloatSpinEdit1 2,53"},
        {{UserAction::Kind::Tick, row("CheckBox2")}, "CheckBox2 1"},
        {{UserAction::Kind::Move, row("TrackBar2"), {}, 250}, "TrackBar2 200"},
        // An action its control does not take is left alone.
        {{UserAction::Kind::Tick, row("SpinEdit8")}, "SpinEdit8 10 0 100"},
        {{UserAction::Kind::Click, row("TrackBar1")}, "TrackBar1 77"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(session.perform(c.action));
        // Each line of the shown state ends in a newline. Searching with it keeps "SpinEdit1 2"
        // from matching inside "SpinEdit1 25".
        EXPECT_NE(session.shownState().find(c.shown + "\n"), std::string::npos) << c.shown;
    }
    // The form itself is checked as well as the shown text, so the tick reached the control's
    // model.
    EXPECT_TRUE(form.CheckBox2.Checked());
    // A row outside the table is left alone too.
    EXPECT_TRUE(session.perform({UserAction::Kind::Click, controlTable().size()}));
}

TEST(Session, ShownStateIsALinePerModelInTableOrder) {
    Session session;
    ASSERT_TRUE(session.perform(click("Button1")));
    // A spin edit shows its value, minimum and maximum. The float shows two decimals, and
    // checkboxes show 0 or 1. The default session writes a point here where the comma session
    // above wrote a comma.
    EXPECT_EQ(session.shownState(),
              "SpinEdit1 20 0 120\nSpinEdit2 5 0 100\nSpinEdit3 10 0 100\nSpinEdit4 8 1 20\n"
              "SpinEdit5 18 1 20\nSpinEdit6 1 1 99\nSpinEdit7 10 0 100\nSpinEdit8 10 0 100\n"
              "FloatSpinEdit1 1.10\nCheckBox1 0\nCheckBox2 0\nCheckBox3 0\nTrackBar1 77\n"
              "TrackBar2 100\nLabel6 20\nLabel7 Label7\n");
}

TEST(Session, TheRecordNameIsHandedOverForTheNextClickOnly) {
    test::ScratchDir scratch;
    Session session;
    const std::size_t button = row("BitBtn1");
    EXPECT_TRUE(session.clickAsksRecordFileName(button));
    EXPECT_FALSE(session.clickAsksRecordFileName(row("Button1")));
    // An answer no click takes is forgotten with the next action.
    session.answerRecordFileName("lost");
    ASSERT_TRUE(session.perform(click("Button1")));
    ASSERT_TRUE(session.perform(click("BitBtn1")));
    // The "lost" answer was dropped by the Button1 click. With no answer and no dialogs, the
    // BitBtn1 click leaves the record unopened.
    EXPECT_FALSE(session.form().record.DO_CSV);

    const std::string name = (scratch.path / "run").string();
    session.answerRecordFileName(name);
    ASSERT_TRUE(session.perform(click("BitBtn1")));
    EXPECT_TRUE(session.form().record.DO_CSV);
    // A name given without an extension gets ".csv" added.
    EXPECT_EQ(session.form().record.fileName, name + ".csv");
    EXPECT_FALSE(session.clickAsksRecordFileName(button));
    EXPECT_EQ(session.takeMessage(), std::nullopt);

    ASSERT_TRUE(session.perform(click("BitBtn1")));
    EXPECT_EQ(session.takeMessage(), "Record file: " + name + ".csv has been closed.");
    EXPECT_EQ(session.takeMessage(), std::nullopt);
}

TEST(Session, AFrontEndsDialogsAreAskedWhileTheHandlerRuns) {
    test::ScratchDir scratch;
    Session session;
    test::ScriptedDialogs dialogs;
    dialogs.answers.push_back((scratch.path / "asked.txt").string());
    session.setDialogs(&dialogs);
    // The first click asks the dialogs for a name and opens the file. The second click closes it
    // and sends its message to the dialogs.
    ASSERT_TRUE(session.perform(click("BitBtn1")));
    ASSERT_TRUE(session.perform(click("BitBtn1")));
    EXPECT_EQ(dialogs.asked, 1);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(session.takeMessage(), std::nullopt);  // shown by the front-end, not kept
    // A name that already has an extension is kept as it is: the file is "asked.txt", with no
    // ".csv" added.
    EXPECT_TRUE(std::filesystem::exists(scratch.path / "asked.txt"));
}

TEST(Session, LastWordsHandTheBufferedLinesOver) {
    test::ScratchDir scratch;
    Session session;
    session.answerRecordFileName((scratch.path / "kept.csv").string());
    ASSERT_TRUE(session.perform(click("BitBtn1")));
    session.form().record.CSV.write("buffered\r\n");
    // After lastWords the line written to the CSV buffer is found in the file on disk.
    session.lastWords();
    EXPECT_EQ(test::readFile(scratch.path / "kept.csv"), "buffered\r\n");
}

TEST(Session, AnObserverIsToldOfEveryActionBeforeItRunsAndOfEachAnswer) {
    struct Watcher : Session::Observer {
        explicit Watcher(Session& s) : session(s) {}
        // POCET is read at the moment of the notice, which shows whether the action has run yet.
        void actionStarts(const UserAction& action) override {
            told.push_back(std::to_string(static_cast<int>(action.kind)) + " " +
                           std::to_string(session.form().store.POCET));
        }
        void recordNameAnswered(const std::optional<std::string>& name) override {
            told.push_back(name.value_or("cancelled"));
        }
        Session& session;
        std::vector<std::string> told;
    };
    Session session;
    Watcher watcher(session);
    session.setObserver(&watcher);
    session.perform(click("Button1"));  // told before "New" has made the population
    session.perform(click("BitBtn1"));
    session.perform({UserAction::Kind::Close});
    // "0 0" shows the notice comes before New makes the population. The Close notice "6 20" comes
    // after the record click's answer, which is reported as cancelled when no name was given.
    EXPECT_EQ(watcher.told, (std::vector<std::string>{"0 0", "0 20", "cancelled", "6 20"}));
}

TEST(DecimalSeparator, TheRegionsCommaElseAPoint) {
    const struct {
        const char* region;
        char used;
    } cases[] = {{".", '.'}, {",", ','}, {"\xD9\xAB", '.'} /* U+066B, Arabic */,
                 {"", '.'},  {"'", '.'}, {",,", '.'}};
    // Only the exact region text "," gives a comma. An empty, multi-byte, doubled or other text
    // falls back to a point.
    for (const auto& c : cases) EXPECT_EQ(decimalSeparatorFor(c.region), c.used) << c.region;
}

}  // namespace
}  // namespace gasort
