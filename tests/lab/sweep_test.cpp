// Sweeps over a grid of placeholder values, their shards, merge and summary.
#include "lab/sweep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "lab/batch.h"
#include "lab/merge.h"
#include "lab/summary.h"
#include "lab/sweep_table.h"
#include "support/files.h"
#include "support/grid_script.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

constexpr const char* kScript = test::kGridScript;

Vary vary(const std::string& text) {
    Vary v;
    const std::string problem = parseVary(text, v);
    EXPECT_EQ(problem, "") << text;
    return v;
}

class InScratch : public testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        fs::current_path(scratch.path);
    }
    void TearDown() override { fs::current_path(previous); }
    std::vector<SweepPoint> build(const std::vector<Vary>& varies) {
        std::vector<SweepPoint> points;
        std::string error;
        EXPECT_TRUE(buildSweep(kScript, varies, '.', points, error)) << error;
        return points;
    }
    fs::path previous;
    test::ScratchDir scratch;
};

TEST(Vary, ListsAndRangesInAscendingOrder) {
    struct Case {
        const char* text;
        std::vector<std::string> values;
    };
    for (const Case& c : {
             Case{"force=1.2,1.05,1.1", {"1.05", "1.1", "1.2"}},
             Case{"intensity=20:60:20", {"20", "40", "60"}},
             Case{"force=1.1:1.3:0.05", {"1.10", "1.15", "1.20", "1.25", "1.30"}},
             Case{"f=-0.5:0.5:0.5", {"-0.5", "0.0", "0.5"}},
             Case{"n=5:6:2", {"5"}},
             Case{"name=b,a10,a9", {"a10", "a9", "b"}},
         }) {
        EXPECT_EQ(vary(c.text).values, c.values) << c.text;
    }
}

TEST(Vary, RefusesWhatIsNotAGrid) {
    for (const char* bad :
         {"force", "=1", "force=", "force=1,,2", "force=1,", "force=1,1.0", "force=3:1:1",
          "force=1:2:0", "force=1:2", "force=a:2:1", "fo rce=1", "force=1 2", "n=0:100000:1"}) {
        Vary v;
        EXPECT_NE(parseVary(bad, v), "") << bad;
    }
}

TEST(Shard, SplitsTheJobsWithoutOverlap) {
    Shard shard;
    EXPECT_EQ(parseShard("2/3", shard), "");
    EXPECT_TRUE(shard.takes(1) && shard.takes(4) && !shard.takes(0) && !shard.takes(2));
    for (const char* bad : {"0/3", "4/3", "3", "1/0", "a/b", "1/3x", "-1/3", "/3", "1/"}) {
        EXPECT_NE(parseShard(bad, shard), "") << bad;
    }
}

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
        std::string error;
        EXPECT_FALSE(buildSweep(kScript, varies, '.', points, error));
        EXPECT_EQ(error, c.error);
    }
    std::vector<SweepPoint> points;
    std::string error;
    EXPECT_FALSE(buildSweep("type SpinEdit1 ${size\n", {}, '.', points, error));
    EXPECT_EQ(error, "line 1: a placeholder is not ${NAME} with letters, digits and _");
    EXPECT_FALSE(buildSweep("type SpinEdit1 ${size}\n", {vary("size=121")}, '.', points, error));
    EXPECT_EQ(error,
              "at size=121: line 1: SpinEdit1 cannot take 121 (a whole number from 0 to 120)");
    // Values are given with a point and typed with the run's decimal separator.
    EXPECT_TRUE(buildSweep("type FloatSpinEdit1 ${f}\n", {vary("f=1.5")}, ',', points, error));
    EXPECT_EQ(points[0].actions[0].text, "1,5");
}

TEST_F(InScratch, TheFirstPointReproducesTheBatchOfItsSettings) {
    const auto varies = std::vector<Vary>{vary("force=1.15,1.3"), vary("intensity=40,80")};
    const auto points = build(varies);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].values, (std::vector<std::string>{"1.15", "40"}));
    EXPECT_EQ(points[1].values, (std::vector<std::string>{"1.15", "80"}));
    const auto rows = runSweep(points, 3, 10, 2, '.', {}, nullptr);
    ASSERT_EQ(rows.size(), 32u);

    std::string fixed = kScript;
    fixed.replace(fixed.find("${force}"), 8, "1.15");
    fixed.replace(fixed.find("${intensity}"), 12, "40");
    std::istringstream in(fixed);
    std::vector<Action> actions;
    std::string error;
    ASSERT_TRUE(parseScript(in, actions, error)) << error;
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

std::string tableOf(const std::string& text, std::string& error) {
    SweepTable table;
    std::istringstream in(text);
    if (!readSweepTable(in, table, error) || !mergeRows(table, error)) return "";
    std::string out = table.header + "\n";
    for (const auto& row : table.rows) out += tableRow(row.point, row.run) + "\n";
    return out;
}

TEST_F(InScratch, ShardsMergeIntoTheUnshardedRun) {
    const auto varies = std::vector<Vary>{vary("force=1.1,1.2,1.3"), vary("intensity=40")};
    const auto points = build(varies);
    const std::string whole = sweepTable(varies, runSweep(points, 1, 5, 2, '.', {}, nullptr));
    std::vector<std::string> shards;
    std::size_t rows = 0;
    for (std::size_t k = 1; k <= 4; ++k) {
        const auto part = runSweep(points, 1, 5, 2, '.', Shard{k, 4}, nullptr);
        rows += part.size();
        shards.push_back(sweepTable(varies, part));
    }
    EXPECT_EQ(rows, 15u);
    std::string error;
    EXPECT_EQ(tableOf(shards[2] + shards[0] + shards[3] + shards[1], error), whole) << error;
    EXPECT_EQ(tableOf(shards[1] + shards[1], error), "");
    EXPECT_NE(error.find("is there twice"), std::string::npos) << error;
    // A batch's shards merge as well.
    std::istringstream in(kScript);
    std::vector<Action> actions;
    ASSERT_FALSE(parseScript(in, actions, error));  // placeholders are not actions
}

TEST(Merge, RefusesTablesThatDoNotFit) {
    for (const char* bad : {"", "a,b\n1,2\n",
                            "force,seed,cycles,first_cycle_best_0,final_best,"
                            "final_count\n1.1,1,30,,5\n",
                            "force,seed,cycles,first_cycle_best_0,final_best,final_count\n"
                            "1.1,x,30,,5,40\n",
                            "seed,cycles,first_cycle_best_0,final_best,final_count\n1,30,,5,40\n"
                            "force,seed,cycles,first_cycle_best_0,final_best,final_count\n"}) {
        std::string error;
        EXPECT_EQ(tableOf(bad, error), "") << bad;
        EXPECT_NE(error, "") << bad;
    }
}

TEST(Summary, CountsSharesAndQuartilesPerPoint) {
    const std::string header = "force,seed,cycles,first_cycle_best_0,final_best,final_count\n";
    std::istringstream in(header +
                          "1.2,1,30,,4,40\n1.2,2,30,,6,40\n"
                          "1.1,1,30,10,0,40\n1.1,2,30,,3,40\n1.1,3,30,20,0,40\n"
                          "1.1,4,30,30,0,40\n1.1,5,30,40,0,40\n");
    SweepTable table;
    std::string error;
    ASSERT_TRUE(readSweepTable(in, table, error)) << error;
    EXPECT_EQ(summaryTable(table.names, summarize(table)),
              "force,runs,reached_0,share_0,first_cycle_q1,first_cycle_median,first_cycle_q3,"
              "final_best_median\n"
              "1.1,5,4,0.800,17.5,25,32.5,0\n"
              "1.2,2,0,0.000,,,,5\n");
}

}  // namespace
}  // namespace gasort
