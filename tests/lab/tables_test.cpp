// The tables of batches and sweeps read back: row by row, in summaries and merged from shards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lab/tables/csv_fields.h"
#include "lab/tables/merge.h"
#include "lab/tables/shard.h"
#include "lab/tables/summary.h"
#include "lab/tables/sweep.h"
#include "lab/tables/sweep_table.h"
#include "lab/text/lab_error.h"
#include "support/grid_script.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// Header of a sweep that varies only force, placed ahead of the batch columns; it has 8 fields,
// the count the short-row message cites.
const std::string kSweepHeader = "force," + std::string(kBatchColumns) + "\n";

// Reads text as a table named t.csv, which is why every expected message starts with that name,
// and summarises it point by point.
std::vector<PointSummary> summaryOf(const std::string& text) {
    std::istringstream in(text);
    TableReader reader(in, "t.csv");
    return summarize(reader);
}

// The message a table's reading stops with, or nothing.
std::string readError(const std::string& text) {
    // summarize stops at the first bad line by throwing LabError; readError turns that into its
    // message and returns an empty string when the whole text reads.
    try {
        summaryOf(text);
    } catch (const LabError& e) {
        return e.what();
    }
    return {};
}

// One text holds a comment line, CRLF endings, a quoted field containing a comma, a blank line and
// a repeated header; the repeat opens section 2 rather than being read as a row.
TEST(TableReader, ReadsRowsOfThisAndOlderVersions) {
    std::istringstream in("# a comment\r\n" + kSweepHeader +
                          "1.10,1,30,,5,40,1,\"Cannot open file a,b.csv\"\r\n\r\n" + kSweepHeader +
                          "1.2,2,30,7,0,40,0,\n");
    TableReader reader(in, "t.csv");
    TableRow row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.point, std::vector<std::string>{"1.1"});  // one spelling of a number
    EXPECT_EQ(row.run.errors, 1u);
    EXPECT_EQ(row.run.firstError, "Cannot open file a,b.csv");
    EXPECT_EQ(reader.lineNumber(), 3u);
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(reader.section(), 2u);
    // The first row's empty first_cycle_best_0 field is accepted; the second row's holds 7.
    EXPECT_EQ(row.run.firstCycleBest0, 7u);
    EXPECT_FALSE(reader.next(row));
    // Tables of older versions lack the error columns.
    std::istringstream old(
        "force,seed,cycles,first_cycle_best_0,final_best,final_count\n"
        "1.1,1,30,,5,40\n");
    // A header without errors and first_error still reads, and hasTroubleColumns reports that
    // those columns are absent.
    TableReader oldReader(old, "old.csv");
    ASSERT_TRUE(oldReader.next(row));
    EXPECT_EQ(row.run.finalCount, 40);
    EXPECT_FALSE(oldReader.hasTroubleColumns());
}

TEST(TableReader, NamesTheFirstBadLine) {
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // The short row lacks the errors and first_error fields, so 6 fields stand against the
    // header's 8; the other-header case repeats a batch header, which lacks force. Every message
    // gives the file name, and also the line when there is one.
    for (const Case& c : {
             Case{"empty", "",
                  "t.csv: no header line (a table of a batch or sweep starts with one)"},
             Case{"no header", "a,b\n1,2\n",
                  "t.csv: line 1: the header is not that of a sweep "
                  "or a batch (it ends with seed,cycles,first_cycle_"
                  "best_0,final_best,final_count or seed,cycles,first_"
                  "cycle_best_0,final_best,final_count,errors,first_"
                  "error)"},
             Case{"short row", kSweepHeader + "1.1,1,30,,5,40\n",
                  "t.csv: line 2: 6 fields where the header has 8"},
             Case{"bad seed", kSweepHeader + "1.1,x,30,,5,40,0,\n",
                  "t.csv: line 2: the seed is not a whole number"},
             Case{"open quote", kSweepHeader + "1.1,1,30,,5,40,1,\"cut\n",
                  "t.csv: line 2: a quoted field is not closed"},
             Case{"other header", kSweepHeader + "1.1,1,30,,5,40,0,\nseed," + kBatchColumns + "\n",
                  "t.csv: line 3: the header differs from the first: force,seed,cycles,first_"
                  "cycle_best_0,final_best,final_count,errors,first_error"},
             // The first fault is named, however much follows it.
             Case{"early fault",
                  kSweepHeader + "1.1,1,30,,5,40,0,\n1.1,1,x,,5,40,0,\n" + std::string(100000, '9'),
                  "t.csv: line 3: cycles, first_cycle_best_0, final_best or final_count is not "
                  "a whole number"},
         }) {
        EXPECT_EQ(readError(c.text), c.error) << c.name;
    }
}

TEST(TableReader, NumbersAndWordsAreDistinctPoints) {
    // NaN, inf and 1e400 are words here: each is its own point, after the numbers.
    const auto points = summaryOf(kSweepHeader +
                                  "NaN,1,30,,5,40,0,\ninf,1,30,,5,40,0,\n1e400,1,30,,5,40,0,\n"
                                  "1.10,1,30,,5,40,0,\n1.1,2,30,,5,40,0,\n");
    // 1.10 and 1.1 are one point, so five rows give four points, with two runs at 1.1; the words
    // follow in character order, digits before capitals before lower case: 1e400, NaN, inf.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].point[0], "1.1");
    EXPECT_EQ(points[0].runs, 2u);
    EXPECT_EQ(points[1].point[0], "1e400");
    EXPECT_EQ(points[2].point[0], "NaN");
    EXPECT_EQ(points[3].point[0], "inf");
}

// Point 1.1 has five runs, four ending with final_best 0 at first cycles 10, 20, 30 and 40: the
// share is 4/5 = 0.800, and interpolating at p·(n−1) = 0.75, 1.5 and 2.25 of those four gives
// 17.5, 25 and 32.5. Point 1.2 never reaches 0, so its cycle quartiles stay empty; its final_best
// median is (4+6)/2 = 5, and one of its two runs has errors. Points are listed ascending, not in
// input order.
TEST(Summary, CountsSharesQuartilesAndErrorsPerPoint) {
    const std::string text = kSweepHeader +
                             "1.2,1,30,,4,40,0,\n1.2,2,30,,6,40,2,Invalid floating point "
                             "operation\n"
                             "1.1,1,30,10,0,40,0,\n1.1,2,30,,3,40,0,\n1.1,3,30,20,0,40,0,\n"
                             "1.1,4,30,30,0,40,0,\n1.1,5,30,40,0,40,0,\n";
    std::istringstream in(text);
    TableReader reader(in, "t.csv");
    const auto points = summarize(reader);
    EXPECT_EQ(summaryTable(reader.names(), points),
              "force,runs,reached_0,share_0,first_cycle_q1,first_cycle_median,first_cycle_q3,"
              "final_best_median,runs_with_errors\n"
              "1.1,5,4,0.800,17.5,25,32.5,0,0\n"
              "1.2,2,0,0.000,,,,5,1\n");
}

// A map from each value to how often it occurs, with total 7, must give the same quantiles as the
// expanded sorted list, at both ends and at each quartile.
TEST(Summary, QuantilesOfCountedValuesMatchThoseOfTheValues) {
    const std::vector<double> sorted = {3, 3, 3, 7, 9, 9, 12};
    const std::map<std::int32_t, std::size_t> counts = {{3, 3}, {7, 1}, {9, 2}, {12, 1}};
    for (const double p : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        EXPECT_DOUBLE_EQ(quantile(counts, sorted.size(), p), quantile(sorted, p)) << p;
    }
}

// The written line carries index 2 of 4 and the first six characters of the run id; the prefix "#
// shard 2/4 of run " is 19 characters, so 25 characters cover it and those six.
TEST(ShardMark, ReadsBackWhatItWrites) {
    const ShardMark mark{runId("sweep\nscript"), 2, 4, 6, 24};
    const std::string line = shardMarkLine(mark);
    EXPECT_EQ(line.substr(0, 25), "# shard 2/4 of run " + mark.run.substr(0, 6));
    const auto read = readShardMark(line);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->run, mark.run);
    EXPECT_EQ(read->index, 2u);
    EXPECT_EQ(read->totalRows, 24u);
    // A mark must stand alone on its line and be complete: trailing words or a cut-off line give
    // no mark.
    EXPECT_FALSE(readShardMark(line + " and more"));
    EXPECT_FALSE(readShardMark("# shard 2/4"));
    EXPECT_NE(runId("a"), runId("b"));
}

// csvField leaves plain text bare and quotes a field containing a comma, quote or line break,
// doubling its quotes and writing the line break as a backslash and n; splitCsvLine undoes the
// quoting but keeps the backslash and n as two characters.
TEST(CsvFields, QuoteOnlyWhatNeedsIt) {
    EXPECT_EQ(csvField("Invalid floating point operation"), "Invalid floating point operation");
    EXPECT_EQ(csvField("a,\"b\"\n"), "\"a,\"\"b\"\"\\n\"");
    EXPECT_EQ(splitCsvLine("1,\"a,\"\"b\"\"\\n\",3"),
              (std::vector<std::string>{"1", "a,\"b\"\\n", "3"}));
    // Text after a closing quote makes the split fail.
    EXPECT_FALSE(splitCsvLine("1,\"a\"b"));
}

// Merges tables written to files, as the command does.
class Merging : public test::InScratch {
protected:
    // Writes each table to t0.csv, t1.csv and so on in binary, so line ends stay as given, then
    // merges the files in that order; merged text arrives through the callback in pieces and is
    // joined here. A LabError becomes "refused", and its message is stored when error is given.
    std::string merge(const std::vector<std::string>& tables, std::string* error = nullptr) {
        std::vector<std::string> files;
        for (const std::string& text : tables) {
            files.push_back("t" + std::to_string(files.size()) + ".csv");
            std::ofstream(files.back(), std::ios::binary) << text;
        }
        std::string out, warning;
        try {
            mergeTables(
                files, [&](const std::string& text) { out += text; }, warning);
        } catch (const LabError& e) {
            if (error != nullptr) *error = e.what();
            return "refused";
        }
        return out;
    }
    // The tables of the sweep's K of N shards, with their shard lines.
    std::vector<std::string> shards(std::size_t count, const std::string& identity = "grid") {
        std::vector<std::string> tables;
        for (std::size_t k = 1; k <= count; ++k) {
            // Seeds 1 to 5 over the three points make 15 rows in all, the total each mark states;
            // rows.size() counts this shard's rows alone.
            const auto rows = runSweep(points, 1, 5, 1, '.', Shard{k, count});
            tables.push_back(shardMarkLine({runId(identity), k, count, rows.size(), 15}) + "\n" +
                             sweepTable(varies, rows));
        }
        return tables;
    }
    // Three force values at one intensity give three points; whole is the unsharded table of all
    // their runs, which every accepted merge must reproduce.
    void SetUp() override {
        for (const char* text : {"force=1.1,1.2,1.3", "intensity=40"}) {
            Vary vary;
            ASSERT_EQ(parseVary(text, vary), "");
            varies.push_back(vary);
        }
        ASSERT_EQ(buildSweep(test::kGridScript, varies, '.', points), "");
        whole = sweepTable(varies, runSweep(points, 1, 5, 1, '.'));
    }

    std::vector<Vary> varies;
    std::vector<SweepPoint> points;
    std::string whole;
};

// Shard files in any order, and the same shards joined into one file, both merge to whole.
TEST_F(Merging, ShardsInAnyOrderOrInOneFileGiveTheUnshardedTable) {
    const auto parts = shards(4);
    EXPECT_EQ(merge({parts[2], parts[0], parts[3], parts[1]}), whole);
    EXPECT_EQ(merge({parts[3] + parts[1] + parts[0] + parts[2]}), whole);
    // Tables of older versions, without shard lines, merge as before.
    std::string plain;
    // Dropping each part's first line strips its shard mark.
    for (const std::string& part : parts) plain += part.substr(part.find('\n') + 1);
    EXPECT_EQ(merge({plain}), whole);
}

TEST_F(Merging, RefusesShardsThatDoNotMakeOneRun) {
    const auto parts = shards(3);
    const auto foreign = shards(3, "another sweep");
    // rfind from size-2 skips the final line end and finds the one before the last row, so cut is
    // shard 2 without its last row, and added is shard 2 with shard 1's last row appended.
    std::string cut = parts[1].substr(0, parts[1].rfind('\n', parts[1].size() - 2) + 1);
    const std::string added =
        parts[1] + parts[0].substr(parts[0].rfind('\n', parts[0].size() - 2) + 1);
    struct Case {
        const char* name;
        std::vector<std::string> tables;
        std::string error;  // the start of the message
    };
    // Only the start of each message is compared.
    for (const Case& c : {
             Case{"a shard missing", {parts[0], parts[2]}, "shards missing of the 3 of run "},
             Case{"a shard twice",
                  {parts[0], parts[1], parts[1], parts[2]},
                  "shard 2/3 is given twice: "},
             Case{"a foreign shard",
                  {parts[0], foreign[1], parts[2]},
                  "t1.csv (line 3): shard 2/3 of run "},
             Case{"a shard cut short",
                  {parts[0], cut, parts[2]},
                  "t1.csv (line 3): shard 2/3 holds "},
             Case{"rows added to a shard",
                  {parts[0], added, parts[2]},
                  "t1.csv (line 3): shard 2/3 holds "},
             Case{"rows without a shard line",
                  {parts[0], parts[1], parts[2], whole},
                  "t3.csv (line 2): rows without a shard line among the shards of run "},
         }) {
        std::string error;
        EXPECT_EQ(merge(c.tables, &error), "refused") << c.name;
        EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.name << ": " << error;
    }
}

TEST_F(Merging, RefusesARowGivenTwiceAndTablesOfOtherColumns) {
    std::string error;
    // The same table twice repeats every row; the message names the first row and both places it
    // appears.
    EXPECT_EQ(merge({whole, whole}, &error), "refused");
    EXPECT_EQ(error.substr(0, 42), "the row of force=1.1, intensity=40, seed 1") << error;
    EXPECT_NE(error.find("t0.csv line 2 and t1.csv line 2"), std::string::npos) << error;
    // Within one table the first fault is named, not one at its end.
    const std::string firstRow = whole.substr(
        whole.find('\n') + 1, whole.find('\n', whole.find('\n') + 1) - whole.find('\n'));
    EXPECT_EQ(merge({whole.substr(0, whole.find('\n') + 1) + firstRow +
                     whole.substr(whole.find('\n') + 1) + "1.3,40,9,3"},
                    &error),
              "refused");
    EXPECT_EQ(error,
              "t0.csv: line 3: the row of force=1.1, intensity=40, seed 1 is there twice (a shard "
              "given twice?)");
    // A batch header lacks the force column, so the second table's header differs from the
    // first's.
    EXPECT_EQ(merge({whole, "seed," + std::string(kBatchColumns) + "\n"}, &error), "refused");
    EXPECT_EQ(error.substr(0, 39), "t1.csv: the header differs from that of") << error;
}

}  // namespace
}  // namespace gasort
