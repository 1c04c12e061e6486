// Sweeps over a grid of placeholder values, their shards, merge and summary.
#include "lab/tables/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lab/tables/batch.h"
#include "lab/tables/summary.h"
#include "lab/tables/sweep_table.h"
#include "support/grid_script.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

using test::kGridScript;

// Parses one --vary text and fails the current test, naming the text, when parseVary returns a
// message; the Vary is returned either way, so later checks still run.
Vary vary(const std::string& text) {
    Vary v;
    const std::string problem = parseVary(text, v);
    EXPECT_EQ(problem, "") << text;
    return v;
}

// Each test runs inside test::InScratch; the sweep test below reads the record files that runSweep
// writes by their bare names.
class Sweeping : public test::InScratch {
protected:
    // Builds the points of kGridScript with '.' as the decimal separator; buildSweep returns an
    // empty message on success and fills points.
    std::vector<SweepPoint> build(const std::vector<Vary>& varies) {
        std::vector<SweepPoint> points;
        EXPECT_EQ(buildSweep(kGridScript, varies, '.', points), "");
        return points;
    }
};

// Values come back sorted and in one spelling: "1.10", "+1.2" and "01.3" become 1.1, 1.2 and 1.3.
// A range start:stop:step includes stop when a step lands on it, so 20:60:20 gives 20, 40 and 60,
// while 5:6:2 stops at 5 because 7 passes 6. Words sort by their characters, so a10 comes before
// a9.
TEST(Vary, ListsAndRangesInAscendingOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    for (const Case& c : {
             Case{"force=1.2,1.05,1.1", {"1.05", "1.1", "1.2"}},
             Case{"intensity=20:60:20", {"20", "40", "60"}},
             // One value, one spelling: ranges and lists alike.
             Case{"force=1.1:1.3:0.05", {"1.1", "1.15", "1.2", "1.25", "1.3"}},
             Case{"force=1.10,+1.2,01.3", {"1.1", "1.2", "1.3"}},
             Case{"f=-0.5:0.5:0.5", {"-0.5", "0", "0.5"}},
             // Words are not numbers, whatever strtod makes of them; numbers come first.
             Case{"force=NaN,1.1,inf", {"1.1", "NaN", "inf"}},
             Case{"n=5:6:2", {"5"}},
             Case{"name=b,a10,a9", {"a10", "a9", "b"}},
         }) {
        EXPECT_EQ(vary(c.text).values, c.values) << c.text;
    }
}

// Each text must yield a non-empty message: a missing name or value, an empty item, two spellings
// of one number (1 and 1.0, 1.1 and 1.10), a falling or zero-step range, a range without a step,
// an exponent, hex, spaces, a line break, a value beyond double range, and a range of 100001
// values.
TEST(Vary, RefusesWhatIsNotAGrid) {
    for (const char* bad :
         {"force",          "=1",          "force=",      "force=1,,2",
          "force=1,",       "force=1,1.0", "force=3:1:1", "force=1:2:0",
          "force=1:2",      "force=a:2:1", "fo rce=1",    "force=1 2",
          "n=0:100000:1",   "force=1.1e0", "force=0x10",  "force=1.1,a\nclick Button1",
          "force=1.1,1.10", "force=.",     "force=-",     "force=1e400"}) {
        Vary v;
        EXPECT_NE(parseVary(bad, v), "") << bad;
    }
}

// Shard 2 of 3 takes jobs 1 and 4 and leaves jobs 0 and 2, so it takes one job from each group of
// three indices.
TEST(Shard, SplitsTheJobsWithoutOverlap) {
    const Shard shard{2, 3};
    EXPECT_TRUE(shard.takes(1) && shard.takes(4) && !shard.takes(0) && !shard.takes(2));
}

// Every message comes from buildSweep before any run. With force=1.1,20 the value 1.1 passes and
// force=20 is the point named, so each point is checked against the script's controls and the
// message gives the failing point and the script line.
TEST(Sweep, RefusesBadGridsBeforeAnythingRuns) {
    struct Case {
        std::vector<std::string> varies;
        std::string error;
    };
    for (const Case& c : {
             Case{{"force=1.1"},
                  "the script uses ${intensity} but no --vary intensity=... "
                  "gives its values"},
             Case{{"force=1.1", "intensity=20", "size=5"},
                  "--vary size: the script has no placeholder ${size}"},
             Case{{"force=1.1,20", "intensity=20"},
                  "at force=20,intensity=20: line 4: FloatSpinEdit1 cannot take 20 (a number "
                  "with two decimals at most, from 1.01 to 10.00, the decimal separator '.')"},
             Case{{"force=1.1", "intensity=250"},
                  "at force=1.1,intensity=250: line 6: TrackBar2 cannot take 250 (from 0 to 200)"},
             Case{{"force=1.111", "intensity=20"},
                  "at force=1.111,intensity=20: line 4: FloatSpinEdit1 cannot take 1.111 (a "
                  "number with two decimals at most, from 1.01 to 10.00, the decimal separator "
                  "'.')"},
             Case{{"force=1.1", "intensity=x"},
                  "at force=1.1,intensity=x: line 6: move: x is not a number"},
             Case{{"force=1.1", "intensity=20", "force=1.2"}, "--vary force is given twice"},
         }) {
        std::vector<Vary> varies;
        for (const std::string& text : c.varies) varies.push_back(vary(text));
        std::vector<SweepPoint> points;
        EXPECT_EQ(buildSweep(kGridScript, varies, '.', points), c.error);
    }
    std::vector<SweepPoint> points;
    EXPECT_EQ(buildSweep("type SpinEdit1 ${size\n", {}, '.', points),
              "line 1: a placeholder is not ${NAME} with letters, digits and _");
    EXPECT_EQ(buildSweep("type SpinEdit1 ${size}\n", {vary("size=121")}, '.', points),
              "at size=121: line 1: SpinEdit1 cannot take 121 (a whole number from 0 to 120)");
    // A grid whose size overflows a 64-bit count is refused, not wrapped around to 0.
    std::string names, script = "type SpinEdit1 ";
    std::vector<Vary> huge;
    // Placeholders ${a} through ${p} sit back to back on one line, each varied over 1:16:1, which
    // gives 16^16 = 2^64 points, a count that is exactly 0 when wrapped to 64 bits.
    for (char name = 'a'; name < 'a' + 16; ++name) {
        script += "${" + std::string(1, name) + "}";
        huge.push_back(vary(std::string(1, name) + "=1:16:1"));
    }
    std::string error = buildSweep(script + "\n", huge, '.', points);
    // substr(0, 24) keeps only the first three of the sixteen factors.
    EXPECT_EQ(error.substr(0, 24), "the grid of 16 x 16 x 16") << error;
    EXPECT_NE(error.find("has more than 10000 points"), std::string::npos) << error;
    // Lines end at a lone CR for the sweep's check as for the script reader.
    error = buildSweep("type FloatSpinEdit1 ${f}\rtype SpinEdit1 5\r", {vary("f=99")}, '.', points);
    EXPECT_EQ(error.rfind("at f=99: line 1: FloatSpinEdit1 cannot take 99", 0), 0u) << error;
    // Values are given with a point and typed with the run's decimal separator.
    EXPECT_EQ(buildSweep("type FloatSpinEdit1 ${f}\n", {vary("f=1.5")}, ',', points), "");
    // The typed text uses ',' although the vary gave 1.5.
    EXPECT_EQ(points[0].actions[0].text, "1,5");
}

// Points are ordered with the last --vary changing fastest: (1.15,40), then (1.15,80), then the
// two points at force 1.3.
TEST_F(Sweeping, TheFirstPointReproducesTheBatchOfItsSettings) {
    const auto varies = std::vector<Vary>{vary("force=1.15,1.3"), vary("intensity=40,80")};
    const auto points = build(varies);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].values, (std::vector<std::string>{"1.15", "40"}));
    EXPECT_EQ(points[1].values, (std::vector<std::string>{"1.15", "80"}));
    // Seeds 3 through 10 are eight runs, so four points give 32 rows, grouped point by point, and
    // rows[0..7] belong to the first point.
    const auto rows = runSweep(points, 3, 10, 2, '.');
    ASSERT_EQ(rows.size(), 32u);

    std::string fixed = kGridScript;
    // 8 and 12 are the lengths of "${force}" and "${intensity}", so the script becomes that of the
    // first point with its values typed in.
    fixed.replace(fixed.find("${force}"), 8, "1.15");
    fixed.replace(fixed.find("${intensity}"), 12, "40");
    std::istringstream in(fixed);
    std::vector<Action> actions;
    ASSERT_EQ(parseScript(in, actions), "");
    // The batch runs over the same seeds, 3 to 10, so its eight rows must match the sweep's first
    // eight.
    const auto batch = runBatch(actions, 3, 10, 1, '.');
    ASSERT_EQ(batch.size(), 8u);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        EXPECT_EQ(batchRowText(rows[i].run), batchRowText(batch[i]));
    }
    EXPECT_EQ(rows[0].run.cycles, 30u);
    // The sweep's record files carry the point and the seed; the batch's the seed.
    EXPECT_EQ(test::readFile("run-force1.15-intensity40-seed3.csv"),
              test::readFile("run-seed3.csv"));
    EXPECT_TRUE(fs::exists("run-force1.3-intensity80-seed10.csv"));
    // Another point is another run.
    EXPECT_NE(batchRowText(rows[8].run).substr(2), batchRowText(rows[0].run).substr(2));
}

}  // namespace
}  // namespace gasort
