// The example scripts under examples/ replay to their expected output and record file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lab/cli/control_list.h"
#include "lab/tables/batch.h"
#include "script/controls.h"
#include "script/runner.h"
#include "script/script.h"
#include "support/process.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

class InTempDir : public test::InScratch {
protected:
    std::vector<Action> load(const std::string& script) {
        std::ifstream in(fs::path(GASORT_EXAMPLES) / script);
        std::vector<Action> actions;
        EXPECT_EQ(parseScript(in, actions), "");
        return actions;
    }
};

class Examples : public InTempDir, public testing::WithParamInterface<const char*> {};

// Output and messages share one stream, because the actuator is given &out. The run must match the
// .expected-output file byte for byte. The record file, written by relative name as <name>.csv,
// must match the .expected-csv file.
TEST_P(Examples, ReplayExactly) {
    const std::string name = GetParam();
    std::ostringstream out;
    FormActuator withMessages(0, '.', &out);
    runScript(load(name + ".script"), withMessages, out);
    const fs::path examples(GASORT_EXAMPLES);
    EXPECT_EQ(out.str(), test::readFile(examples / (name + ".expected-output")));
    EXPECT_EQ(test::readFile(name + ".csv"), test::readFile(examples / (name + ".expected-csv")));
}

INSTANTIATE_TEST_SUITE_P(Scripts, Examples, testing::Values("roulette", "tournament", "manual"));

// The record is compared as a prefix of golden_session.csv, so the golden file may hold more
// cycles than this script records. The ASSERT_FALSE is needed because an empty record would be a
// prefix of anything and pass.
TEST_F(InTempDir, RouletteExampleMatchesTheGoldenSession) {
    FormActuator actuator(0, '.', nullptr);
    std::ostringstream out;
    runScript(load("roulette.script"), actuator, out);
    const std::string golden = test::readFile(fs::path(GASORT_TEST_DATA) / "golden_session.csv");
    const std::string record = test::readFile("roulette.csv");
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record, golden.substr(0, record.size()));
}

// runBatch is called here with seeds 5 to 8. The table must come out the same with one or two
// jobs, and the same on a second two-job run. Each seed writes its own record, named
// <stem>-seed<N>.csv.
TEST_F(InTempDir, BatchIsDeterministicAndIndependentOfThreads) {
    const auto actions = load("roulette.script");
    const std::string one = batchTable(runBatch(actions, 5, 8, 1, '.'));
    const std::string two = batchTable(runBatch(actions, 5, 8, 2, '.'));
    EXPECT_EQ(one, two);
    EXPECT_EQ(one, batchTable(runBatch(actions, 5, 8, 2, '.')));
    EXPECT_TRUE(fs::exists("roulette-seed5.csv"));
    EXPECT_TRUE(fs::exists("roulette-seed8.csv"));
    // Rows begin with the seed and then the cycle count, so seed 5 recording 11 cycles gives a
    // line starting "5,11,".
    EXPECT_NE(one.find("\n5,11,"), std::string::npos);  // eleven cycles recorded per seed
    // Seed 0 is the program's own: its row agrees with the plain run.
    const auto zero = runBatch(actions, 0, 0, 1, '.');
    EXPECT_EQ(zero[0].cycles, 11u);
    EXPECT_EQ(test::readFile("roulette-seed0.csv"),
              test::readFile(fs::path(GASORT_EXAMPLES) / "roulette.expected-csv"));
}

struct BadScript {
    const char* text;
    const char* error;
};

TEST(ScriptErrors, NameTheLineAndTheFault) {
    for (const BadScript& bad : {
             BadScript{"click Nothing",
                       "line 1: unknown control Nothing (gasort-lab controls lists every name)"},
             BadScript{"dump\ntype Button1 5", "line 2: type: Button1 is not a spin box"},
             BadScript{"click", "line 1: click: an argument is missing"},
             BadScript{"move TrackBar1", "line 1: move: an argument is missing"},
             BadScript{"step SpinEdit1 4", "line 1: step: 4 is not +N or -N"},
             BadScript{"tick \"Elitismus", "line 1: a double quote is not closed"},
             BadScript{"\n# fine\njump", "line 3: unknown action jump"},
             BadScript{"click do_T",
                       "line 1: unknown control do_T (captions go in double quotes: \"do_T\")"},
             BadScript{"click Mix_it",
                       "line 1: unknown control Mix_it (captions go in double quotes: \"Mix_it\")"},
             BadScript{"click \"Button14\"",
                       "line 1: unknown control \"Button14\" (component "
                       "names go without quotes: Button14)"},
             BadScript{"click \"mix it\"",
                       "line 1: unknown control \"mix it\" (did you mean \"Mix_it\"?)"},
             BadScript{"type spinedit4 3",
                       "line 1: unknown control spinedit4 (did you mean SpinEdit4?)"},
             BadScript{"type No: 3",
                       "line 1: unknown control No: (captions go in double quotes: "
                       "\"No:\")"},
             BadScript{"click \"No:\"", "line 1: click: \"No:\" is not a button"},
             BadScript{"decimal-separator ;", "line 1: decimal-separator: ; is not . or ,"},
             BadScript{"dump\ndecimal-separator ,",
                       "line 2: decimal-separator must come before the first action"},
             BadScript{"decimal-separator ,\ndecimal-separator .",
                       "line 2: decimal-separator: the script names it twice"},
         }) {
        // A fresh stream and action list for each case keeps one case's leftovers out of the next.
        std::istringstream in(bad.text);
        std::vector<Action> actions;
        EXPECT_EQ(parseScript(in, actions), bad.error) << bad.text;
    }
}

// Quoted captions resolve to component names, as "No:" does to SpinEdit4. A record name gets
// ".csv" only when it has no extension of its own, so run becomes run.csv while out.txt is kept.
TEST(ScriptNames, CaptionsAsShownAndComponentNames) {
    std::istringstream in(
        "click \"A & B  crossover\"\nclick BitBtn1\ntick CheckBox3\n"
        "type FloatSpinEdit1 1.5\nrecord run\nrecord out.txt\n"
        "type \"No:\" 3\nstep \"No B:\" +1\ntype \"repeat:\" 7\n");
    std::vector<Action> actions;
    ASSERT_EQ(parseScript(in, actions), "");
    EXPECT_EQ(actions[0].control, "Button13");
    EXPECT_EQ(actions[1].control, "BitBtn1");
    EXPECT_EQ(actions[4].text, "run.csv");
    EXPECT_EQ(actions[5].text, "out.txt");
    EXPECT_EQ(actions[6].control, "SpinEdit4");
    EXPECT_EQ(actions[7].control, "SpinEdit5");
    EXPECT_EQ(actions[8].control, "SpinEdit2");
}

// Listing lines are matched as substrings, column padding included, so a change of column width or
// of a range or start value fails here.
TEST(ControlsListing, NamesEveryControlWithItsRangeAndStart) {
    const std::string listing = controlsListing();
    for (const char* line : {
             "Button14        \"Mix_it\"",
             "SpinEdit4       \"No:\"                        spin box          1 to 11*      11 ",
             "FloatSpinEdit1                               decimal spin box  1.01 to 10.00 1.10 ",
             "TrackBar2                                    track bar         0 to 200      100 ",
             "CheckBox3       \"Elitismus\"                  check box         -             "
             "unticked  tick \"Elitismus\", untick \"Elitismus\"",
             "BitBtn1",
             "record FILE, record cancel",
         }) {
        EXPECT_NE(listing.find(line), std::string::npos) << line << "\n" << listing;
    }
    // Every name the listing gives is one a script takes.
    for (const ControlInfo& c : allControls()) {
        EXPECT_TRUE(findControl(c.component)) << c.component;
        if (!c.caption.empty()) {
            EXPECT_TRUE(findControl("\"" + c.caption + "\"")) << c.caption;
        }
    }
}

#ifdef GASORT_LAB
int exitCode(const std::string& arguments) { return test::lab(arguments); }

// Exit code 2 comes for a missing script, a bad script, no script, a bad batch and an unknown
// command. A refused chart leaves no output file behind. --help returns 0.
TEST_F(InTempDir, CommandLineRefusesBadInputWithCode2) {
    std::ofstream("bad.script") << "type Button1 3\n";
    std::ofstream("bad.csv") << "1;2;3\r\n";
    EXPECT_EQ(exitCode("run missing.script"), 2);
    EXPECT_EQ(exitCode("run bad.script"), 2);
    EXPECT_EQ(exitCode("run"), 2);
    EXPECT_EQ(exitCode("batch bad.script"), 2);
    EXPECT_EQ(exitCode("chart bad.csv -o bad.svg"), 2);
    EXPECT_FALSE(fs::exists("bad.svg"));
    EXPECT_EQ(exitCode("fly"), 2);
    EXPECT_EQ(exitCode("run --help"), 0);
}

// 1000 bytes is only a floor showing that a real chart was drawn. The PNG half runs only when
// test::kPngCharts is set.
TEST_F(InTempDir, ChartOfARealRecord) {
    const std::string record = (fs::path(GASORT_EXAMPLES) / "roulette.expected-csv").string();
    EXPECT_EQ(exitCode("chart " + record + " -o chart.svg"), 0);
    EXPECT_GT(fs::file_size("chart.svg"), 1000u);
    if (!test::kPngCharts) return;
    EXPECT_EQ(exitCode("chart " + record + " -o chart.png"), 0);
    EXPECT_GT(fs::file_size("chart.png"), 1000u);
}
#endif

}  // namespace
}  // namespace gasort
