// gasort-lab as a user runs it: the sweep through GNU parallel, what goes to stdout and
// stderr, and exit code 2 on bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/grid_script.h"
#include "support/process.h"
#include "support/scratch.h"

#ifdef GASORT_LAB
namespace gasort {
namespace {

namespace fs = std::filesystem;

using test::kGridScript;

// Before each test, SetUp writes the grid script to grid.script in the working directory, where
// every command line below reads and writes its files.
class CommandLine : public test::InScratch {
protected:
    void SetUp() override { std::ofstream("grid.script") << kGridScript; }
    // Runs a shell command line in which "LAB" stands for the program.
    static int shell(std::string line) {
        // Each "LAB" is replaced by the program's path, so "LAB merge a.csv" becomes that path
        // followed by " merge a.csv".
        for (std::size_t at; (at = line.find("LAB")) != std::string::npos;) {
            line.replace(at, 3, GASORT_LAB);
        }
        return test::shell(line);
    }
};

// The sweep varies two forces and the intensities 40 and 80 over six seeds, giving 2 × 2 × 6 = 24
// runs.
constexpr const char* kSweep =
    "LAB sweep grid.script --vary force=1.1,1.2 --vary intensity=40:80:40 --seeds 1-6 "
    "--decimal-separator .";

TEST_F(CommandLine, FourShardsThroughGnuParallelMergeIntoTheUnshardedSweep) {
    // The test fails, not skips, without GNU parallel.
    ASSERT_EQ(shell("command -v parallel >/dev/null"), 0)
        << "GNU parallel is missing: scripts/install-deps.sh installs it";
    ASSERT_EQ(shell(std::string(kSweep) + " --jobs 2 >whole.csv 2>/dev/null"), 0);
    // Four shards run at once, one job each. parallel puts 1 to 4 in place of {}, so shard k
    // writes shardk.csv.
    ASSERT_EQ(shell("parallel --will-cite --jobs 4 '" + std::string(kSweep) +
                    " --jobs 1 --shard {}/4 >shard{}.csv 2>/dev/null' ::: 1 2 3 4"),
              0);
    // The shards are given out of order. The merge must rebuild the unsharded table byte for byte.
    ASSERT_EQ(shell("LAB merge shard3.csv shard1.csv shard4.csv shard2.csv >merged.csv"), 0);
    const std::string whole = test::readFile("whole.csv");
    // There is one header line plus the 24 runs.
    EXPECT_EQ(std::count(whole.begin(), whole.end(), '\n'), 1 + 2 * 2 * 6);
    EXPECT_EQ(test::readFile("merged.csv"), whole);
    // A single shard differs from the whole table, so the match above is not empty.
    EXPECT_NE(test::readFile("shard1.csv"), whole);
    // Concatenated into one file they merge the same.
    ASSERT_EQ(shell("cat shard2.csv shard4.csv shard1.csv shard3.csv >all.csv && "
                    "LAB merge all.csv >merged-all.csv"),
              0);
    EXPECT_EQ(test::readFile("merged-all.csv"), whole);
    // Merging a shard with itself gives every row twice, and that is refused with code 2.
    EXPECT_EQ(shell("LAB merge shard1.csv shard1.csv >/dev/null 2>&1"), 2);
}

TEST_F(CommandLine, BatchPrintsOnlyCsvAndItsShardsMerge) {
    std::ofstream("plain.script") << "record run\ntype SpinEdit1 40\nclick \"New\"\n"
                                     "type SpinEdit6 30\nclick \"do_Roulette\"\nrecord run\n";
    // The table goes to stdout and the summary to stderr; the checks below need both to stay
    // apart.
    ASSERT_EQ(shell("LAB batch plain.script --seeds 1-7 >batch.csv 2>batch.err"), 0);
    const std::string csv = test::readFile("batch.csv");
    EXPECT_EQ(csv.substr(0, csv.find('\n')),
              "seed,cycles,first_cycle_best_0,final_best,final_count,errors,first_error");
    // There is one header line plus one row for each of the seven seeds.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 8);
    EXPECT_EQ(csv.find("summary"), std::string::npos);
    EXPECT_NE(test::readFile("batch.err").find("summary: 7 runs"), std::string::npos);
    // Three shards made one after another in a shell loop, merged out of order, must also give the
    // unsharded table.
    ASSERT_EQ(shell("for k in 1 2 3; do LAB batch plain.script --seeds 1-7 --shard $k/3 "
                    ">b$k.csv 2>/dev/null; done && LAB merge b3.csv b2.csv b1.csv >merged.csv"),
              0);
    EXPECT_EQ(test::readFile("merged.csv"), csv);
}

TEST_F(CommandLine, SummaryAndChartsOfASweep) {
    ASSERT_EQ(shell(std::string(kSweep) + " >sweep.csv 2>/dev/null"), 0);
    ASSERT_EQ(shell("LAB summary sweep.csv >summary.csv"), 0);
    const std::string summary = test::readFile("summary.csv");
    EXPECT_EQ(summary.substr(0, summary.find('\n')),
              "force,intensity,runs,reached_0,share_0,first_cycle_q1,first_cycle_median,"
              "first_cycle_q3,final_best_median,runs_with_errors");
    // There is one header line plus a row for each of the 2 × 2 points.
    EXPECT_EQ(std::count(summary.begin(), summary.end(), '\n'), 5);
    // kPngCharts chooses whether the chart is written as PNG or SVG.
    const std::string grid = test::kPngCharts ? "grid.png" : "grid.svg";
    EXPECT_EQ(shell("LAB chart sweep.csv -o " + grid + " >/dev/null 2>&1"), 0);
    EXPECT_GT(fs::file_size(grid), 1000u);
    // cut drops the second column, leaving force as the only varied column of the table, so the
    // chart is drawn from one name.
    ASSERT_EQ(shell("LAB sweep grid.script --vary force=1.1,1.2,1.3 --vary intensity=60 "
                    "--seeds 1-3 --decimal-separator . 2>/dev/null | cut -d, -f1,3- >line.csv"),
              0);
    EXPECT_EQ(shell("LAB chart line.csv -o line.svg >/dev/null 2>&1"), 0);
    EXPECT_GT(fs::file_size("line.svg"), 1000u);
    // A table with three varied columns, a, b and c, is refused by chart with code 2.
    std::ofstream("three.csv") << "a,b,c,seed,cycles,first_cycle_best_0,final_best,final_count\n"
                                  "1,2,3,1,30,,5,40\n";
    EXPECT_EQ(shell("LAB chart three.csv -o three.svg >/dev/null 2>&1"), 2);
}

TEST_F(CommandLine, RecordChartsOfOneLineAndCommas) {
    // one.csv is a single record line with ';' between fields, ',' as the decimal separator and a
    // CRLF ending. comma.csv has the same values with commas between fields, and chart refuses it
    // with a message about ';'.
    std::ofstream("one.csv") << "13;90,5;64,2;0,15;2;1;13;40;0\r\n";
    std::ofstream("comma.csv") << "13,90.5,64.2,0.15,2,1,13,40,0\r\n";
    const std::string one = test::kPngCharts ? "one.png" : "one.svg";
    EXPECT_EQ(shell("LAB chart one.csv -o " + one + " >/dev/null 2>&1"), 0);
    EXPECT_TRUE(fs::exists(one));
    EXPECT_EQ(shell("LAB chart comma.csv -o comma.png >/dev/null 2>comma.err"), 2);
    EXPECT_NE(test::readFile("comma.err").find("fields are separated by ';'"), std::string::npos);
}

// Batch and sweep take the decimal separator as run does: the option, else the script's line,
// else the locale's ("." in the C locale the tests run in). The record files' decimals show
// it, and the sweep types its values with it.
TEST_F(CommandLine, BatchAndSweepTakeTheScriptsSeparatorUnlessTold) {
    // Each case pairs the script's first line with the command line's option and the separator the
    // record file must show.
    struct Case {
        const char* name;
        const char* line;    // the script's first line
        const char* option;  // the command line's
        char separator;
    };
    constexpr const char* kPlainScript =
        "record run\ntype SpinEdit1 40\nclick \"New\"\ntype SpinEdit6 30\n"
        "click \"do_Roulette\"\nrecord run\n";
    const std::string batch = "LAB batch sep.script --seeds 1-2 --quiet";
    const std::string sweep =
        "LAB sweep sep-grid.script --vary force=1.15 --vary intensity=40 --seeds 1-2 --quiet";
    std::string tables[2];
    for (const Case& c : {
             Case{"the locale's", "", "", '.'},
             Case{"the script's", "decimal-separator ,\n", "", ','},
             Case{"the option . over the script's ,", "decimal-separator ,\n",
                  " --decimal-separator .", '.'},
             Case{"the option , over the script's .", "decimal-separator .\n",
                  " --decimal-separator ,", ','},
         }) {
        // Both scripts are rewritten for each case, with that case's first line put before the
        // usual script text.
        std::ofstream("sep.script") << c.line << kPlainScript;
        std::ofstream("sep-grid.script") << c.line << kGridScript;
        for (int k = 0; k < 2; ++k) {
            // k 0 runs batch and k 1 runs sweep; each writes the seed-2 record under its own file
            // name.
            const std::string record =
                k == 0 ? "run-seed2.csv" : "run-force1.15-intensity40-seed2.csv";
            ASSERT_EQ(shell("LC_ALL=C " + (k == 0 ? batch : sweep) + c.option +
                            " >table.csv 2>/dev/null"),
                      0)
                << c.name;
            // Only the first 40 characters are checked: they must hold the expected separator and
            // not the other one.
            const std::string line = test::readFile(record).substr(0, 40);
            EXPECT_NE(line.find(c.separator), std::string::npos) << c.name << ": " << line;
            EXPECT_EQ(line.find(c.separator == ',' ? '.' : ','), std::string::npos)
                << c.name << ": " << line;
            // The same runs whatever the separator: the force was typed as the run reads it.
            if (tables[k].empty()) tables[k] = test::readFile("table.csv");
            EXPECT_EQ(test::readFile("table.csv"), tables[k]) << c.name;
            // Removing the record stops a file left by one case from passing for the next.
            fs::remove(record);
        }
    }
}

TEST_F(CommandLine, BadInputStopsWithCode2BeforeAnythingRuns) {
    // Each line is rejected input for sweep, batch, summary or merge.
    for (const char* bad : {
             "sweep grid.script --vary force=1.1 --seeds 1-2",
             "sweep grid.script --vary force=1.1 --vary intensity=40 --vary size=3 --seeds 1-2",
             "sweep grid.script --vary force=1.1,11 --vary intensity=40 --seeds 1-2",
             "sweep grid.script --vary force=1.1 --vary intensity=40",
             "sweep grid.script --seeds 1-2",
             "sweep grid.script --vary force=1.1 --vary intensity=40 --seeds 1-2 --shard 0/2",
             "batch grid.script --seeds 1-2 --shard 3/2",
             "summary missing.csv",
             "summary grid.script",
             "merge grid.script",
             "merge",
         }) {
        // Every rejected line must exit with 2 and write nothing to stdout.
        EXPECT_EQ(shell(std::string("LAB ") + bad + " >out.txt 2>/dev/null"), 2) << bad;
        EXPECT_EQ(test::readFile("out.txt"), "") << bad;
    }
    // No refused sweep may have left a run record behind.
    EXPECT_FALSE(fs::exists("run-force1.1-intensity40-seed1.csv"));
    // Each command's --help must exit 0 and name the command in its text.
    for (const char* command : {"run", "batch", "sweep", "summary", "merge", "chart"}) {
        EXPECT_EQ(shell(std::string("LAB ") + command + " --help >help.txt"), 0) << command;
        EXPECT_NE(test::readFile("help.txt").find(command), std::string::npos) << command;
    }
}

}  // namespace
}  // namespace gasort
#endif
