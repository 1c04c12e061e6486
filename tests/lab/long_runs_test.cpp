// The parts of a long batch or sweep: rows handed on in order as their runs end, the line of
// the terminal, the progress, and the table of an interrupted run read back to resume it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include "lab/tables/ordered_runs.h"
#include "lab/tables/progress_line.h"
#include "lab/tables/resume_table.h"
#include "lab/tables/run_tally.h"
#include "lab/text/lab_error.h"
#include "support/platform.h"

namespace gasort {
namespace {

// Builds a row whose seed carries the job number, so a take callback can check that each row
// reached it with its own job; the job is cut to 32 bits, which the job counts here never reach.
BatchRow rowOf(std::uint64_t job) {
    BatchRow row;
    row.seed = static_cast<std::uint32_t>(job);
    return row;
}

// Jobs 3 up to but not including 300 run on four threads and end in a scrambled order, yet take
// must see them one by one in job order, each exactly once.
TEST(OrderedRuns, RowsComeInTheJobsOrderWhateverTheirTimes) {
    OrderedRuns runs;
    runs.first = 3;
    runs.end = 300;
    runs.threads = 4;
    runs.run = [](std::uint64_t job) {
        // The sleep varies by job within 0 to 699 microseconds: job 3 sleeps 23757 % 700 = 657 and
        // job 4 sleeps 31676 % 700 = 176, so job 4 usually ends first and must be held back until
        // job 3's row is taken.
        std::this_thread::sleep_for(std::chrono::microseconds(job * 7919 % 700));
        return rowOf(job);
    };
    std::vector<std::uint64_t> taken;
    // take is called with the job and the row that run returned for it; the seed check shows that
    // a row is never paired with another job's number.
    runs.take = [&](std::uint64_t job, const BatchRow& row) {
        EXPECT_EQ(row.seed, job);
        taken.push_back(job);
    };
    const OrderedEnd end = runOrdered(runs);
    // end is exclusive and first is inclusive: 300 − 3 = 297 rows, the i-th being job i + 3.
    ASSERT_EQ(taken.size(), 297u);
    for (std::size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], i + 3);
    EXPECT_EQ(end.taken, 297u);
    EXPECT_FALSE(end.stopped);
}

// After a stop no new job may begin, but a job already running is not dropped: its row is still
// taken, in order, so the rows taken are exactly the jobs that started.
TEST(OrderedRuns, AStopStartsNoJobAndKeepsEveryRowThatEnds) {
    std::atomic<int> stops{0};
    std::atomic<std::uint64_t> started{0};
    OrderedRuns runs;
    runs.end = 10000;
    runs.threads = 3;
    runs.run = [&](std::uint64_t job) {
        ++started;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
        return rowOf(job);
    };
    std::vector<std::uint64_t> taken;
    runs.take = [&](std::uint64_t job, const BatchRow&) {
        taken.push_back(job);
        // The stop is raised from inside take, after job 20's own row has been handed on, so job
        // 20 is always among the rows kept.
        if (job == 20) stops = 1;
    };
    // runOrdered polls this callback to decide whether to start further jobs; any nonzero value
    // counts as a stop.
    runs.stops = [&] { return stops.load(); };
    const OrderedEnd end = runOrdered(runs);
    EXPECT_TRUE(end.stopped);
    EXPECT_FALSE(end.abandoned);
    // Every job that started ended, and its row was taken, in order.
    ASSERT_EQ(taken.size(), started.load());
    // More than 20 because jobs 0 to 20 were taken before the stop; fewer than 10000 because the
    // stop ended the starting of jobs long before the end.
    EXPECT_GT(taken.size(), 20u);
    EXPECT_LT(taken.size(), 10000u);
    for (std::size_t i = 0; i < taken.size(); ++i) ASSERT_EQ(taken[i], i);
    EXPECT_EQ(end.taken, taken.size());
}

// Rows that end early wait for the job before them; runOrdered bounds how far the started jobs may
// run ahead of the oldest untaken row, here checked by holding job 0 back.
TEST(OrderedRuns, NoJobStartsFarAheadOfTheNextRow) {
    GASORT_SKIP_UNDER_WASM("no threads: the jobs run one after the other");
    std::atomic<std::uint64_t> furthest{0};
    std::uint64_t furthestWhileFirstRan = 0;
    OrderedRuns runs;
    runs.end = 3 * kMostWaiting;
    runs.threads = 3;
    runs.run = [&](std::uint64_t job) {
        // Raises furthest to the highest job started so far; on a failed exchange seen is
        // reloaded, so the loop ends once furthest is at least this job.
        std::uint64_t seen = furthest.load();
        while (job > seen && !furthest.compare_exchange_weak(seen, job)) {
        }
        if (job == 0) {
            // The other threads run on meanwhile, until the rows waiting for this one fill
            // the room (on a loaded machine that may take a while), and then no further.
            const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (furthest.load() < kMostWaiting - 1 && std::chrono::steady_clock::now() < limit) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            // The extra 100 ms gives the other threads time to start a job past the limit if
            // runOrdered allowed it, so reading furthest afterwards exposes any overrun.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            furthestWhileFirstRan = furthest.load();
        }
        return rowOf(job);
    };
    std::uint64_t taken = 0;
    runs.take = [&](std::uint64_t, const BatchRow&) { ++taken; };
    runOrdered(runs);
    // Once job 0 returns, the waiting rows drain and the remaining jobs run, so every one of the 3
    // * kMostWaiting rows is taken.
    EXPECT_EQ(taken, 3 * kMostWaiting);
    // While job 0 was unfinished, jobs 0 to kMostWaiting − 1 started and none after: at most
    // kMostWaiting jobs from the oldest untaken one.
    EXPECT_EQ(furthestWhileFirstRan, kMostWaiting - 1);
}

// An exception thrown by take stops the runs and leaves runOrdered unchanged as the same LabError
// type, with no row after the failing one handed on.
TEST(OrderedRuns, AWriteThatFailsEndsTheRunsAndIsThrown) {
    OrderedRuns runs;
    runs.end = 1000;
    runs.threads = 2;
    runs.run = rowOf;
    std::uint64_t taken = 0;
    runs.take = [&](std::uint64_t job, const BatchRow&) {
        // Jobs 0 to 4 were counted before this throw; the second thread may already have ended job
        // 6 or later, but take never sees those rows, so taken stays 5.
        if (job == 5) throw LabError("cannot write the standard output: No space left on device");
        ++taken;
    };
    EXPECT_THROW(runOrdered(runs), LabError);
    EXPECT_EQ(taken, 5u);
}

// RunTally keeps counts as rows are added, and summary can be read at any point, including before
// any row.
TEST(RunTally, SummarizesTheRowsAsTheyCome) {
    const auto row = [](std::uint32_t seed, std::optional<std::uint64_t> first,
                        std::uint64_t errors = 0) {
        BatchRow r;
        r.seed = seed;
        r.firstCycleBest0 = first;
        r.errors = errors;
        r.firstError = errors > 0 ? "Invalid floating point operation" : "";
        return r;
    };
    RunTally tally;
    EXPECT_EQ(tally.summary(),
              "summary: 0 runs, 0 reached 0, median first cycle none, 0 with errors\n");
    // Seeds 1, 3 and 4 reached 0 at cycles 30, 10 and 20, whose median is 20; seeds 2 and 4 have
    // errors, and the first of them in the order added is seed 2.
    for (const BatchRow& r : {row(1, 30), row(2, std::nullopt, 1), row(3, 10), row(4, 20, 2)}) {
        tally.add(r);
    }
    EXPECT_EQ(tally.summary(),
              "summary: 4 runs, 3 reached 0, median first cycle 20, 2 with errors (first: seed 2, "
              "Invalid floating point operation)\n");
    // With 25 added the cycles are 10, 20, 25 and 30, so the median is the mean of the middle two,
    // (20 + 25) / 2 = 22.5; rfind at 0 checks only the start of the summary.
    tally.add(row(5, 25));
    EXPECT_EQ(tally.summary().rfind("summary: 5 runs, 4 reached 0, median first cycle 22.5, 2 "
                                    "with errors",
                                    0),
              0u);
}

// In terminal mode each update rewrites one line after a carriage return; the rate is done over
// elapsed seconds and the time left is what remains over that rate.
TEST(ProgressLine, OnATerminalOneLineRedrawnAtMostTenTimesASecond) {
    std::ostringstream out;
    ProgressLine line(out, "batch", 3000, 0, ProgressMode::Terminal);
    line.update(0, 0.01);
    // 1234 of 3000 is 41.1 %, shown as 41; 1234 / 4.936 s = 250 runs/s; (3000 − 1234) / 250 = 7.06
    // s, shown as 7.
    line.update(1234, 4.936);
    line.update(1240, 5.0);  // within a tenth of a second of the last: not drawn
    // 2999 / 3000 is 99.97 %, shown as 99 rather than rounded up to 100, and 1 / 250 = 0.004 s
    // left shows as 0.
    line.update(2999, 11.996);
    // finish draws even though under a tenth of a second has passed, gives the total time in place
    // of the time left, and ends the line with a newline.
    line.finish(3000, 12.0);
    EXPECT_EQ(out.str(),
              "\rbatch: 0 of 3000 runs, 0 %"
              "\rbatch: 1234 of 3000 runs, 41 %, 250 runs/s, 7 s left"
              "\rbatch: 2999 of 3000 runs, 99 %, 250 runs/s, 0 s left"
              "\rbatch: 3000 of 3000 runs, 100 %, 250 runs/s, 12 s   \n");
}

// Off a terminal, one whole line is written each time the count first reaches or passes the next
// tenth of the total, with no rates.
TEST(ProgressLine, ElsewhereALineAtEveryTenth) {
    std::ostringstream out;
    ProgressLine line(out, "sweep", 1000, 0, ProgressMode::Lines);
    // Counts go up by 7, so each tenth is first crossed at the next multiple of 7: 105 for 100,
    // 203 for 200 (196 falls short), 406 for 400 (399 falls short).
    for (std::uint64_t done = 0; done <= 1000; done += 7) line.update(done, 1);
    line.finish(1000, 1);
    std::string expected;
    for (const char* done :
         {"105", "203", "301", "406", "504", "602", "700", "805", "903", "1000"}) {
        expected += "sweep: " + std::string(done) + " of 1000 runs done\n";
    }
    EXPECT_EQ(out.str(), expected);
    // A resumed table counts its rows among those done.
    std::ostringstream resumed;
    // The 550 rows already done are added to every count: 550 + 10 = 560 crosses no new tenth, 550
    // + 60 = 610 crosses 600, and finish reports 550 + 450 = 1000.
    ProgressLine after(resumed, "sweep", 1000, 550, ProgressMode::Lines);
    after.update(10, 1);
    after.update(60, 1);
    after.finish(450, 2);
    EXPECT_EQ(resumed.str(), "sweep: 610 of 1000 runs done\nsweep: 1000 of 1000 runs done\n");
    std::ostringstream quiet;
    // Quiet mode writes nothing, neither updates nor the finishing line.
    ProgressLine none(quiet, "batch", 10, 0, ProgressMode::Quiet);
    none.update(5, 1);
    none.finish(10, 2);
    EXPECT_EQ(quiet.str(), "");
}

// A batch of seeds 1 to 4, its rows as the lab writes them.
const std::string kHeader = std::string(kBatchColumns) + "\n";
// Two whole rows, seeds 1 and 2, each ending in a newline as the lab writes them under kHeader.
const std::string kRows = "1,30,,4,40,0,\n2,30,21,0,40,0,\n";

// A batch's table shape: no varied values, so point gives an empty list for every job, and an
// optional shard mark that the table's first line must match.
TableShape batchShape(std::uint64_t rows, std::optional<ShardMark> mark = std::nullopt) {
    TableShape shape;
    shape.command = "batch";
    shape.mark = mark;
    shape.rows = rows;
    shape.point = [](std::uint64_t) { return std::vector<std::string>(); };
    // Job 0 is seed 1, so the rows of kRows are jobs 0 and 1 of this shape.
    shape.seed = [](std::uint64_t job) { return static_cast<std::uint32_t>(job + 1); };
    return shape;
}

// Returns the LabError message that readResumed throws, or an empty string when the table is
// accepted.
std::string resumeError(const std::string& text, const TableShape& shape) {
    std::istringstream in(text);
    try {
        readResumed(in, "t.csv", shape);
    } catch (const LabError& e) {
        return e.what();
    }
    return {};
}

TEST(ResumeTable, TakesTheRowsAsTheLabWroteThem) {
    struct Case {
        const char* name;
        std::string text;
        std::uint64_t rows;
        std::string warning;
    };
    for (const Case& c : {
             Case{"whole rows", kHeader + kRows, 2, ""},
             Case{"nothing yet", "", 0, ""},
             Case{"the header alone", kHeader, 0, ""},
             Case{"CR LF line ends",
                  "seed,cycles,first_cycle_best_0,final_best,final_count,"
                  "errors,first_error\r\n1,30,,4,40,0,\r\n",
                  1, ""},
             Case{"a cut last row", kHeader + kRows + "3,30,1", 2,
                  "t.csv: line 4 is cut short; it is left out and its run runs again"},
         }) {
        std::istringstream in(c.text);
        // Every case reads against a batch of 4 runs; an empty file and a header alone both resume
        // from nothing, CR LF line ends are taken as LF, and an unfinished last line is dropped
        // with a warning rather than refused.
        const Resumed resumed = readResumed(in, "t.csv", batchShape(4));
        EXPECT_EQ(resumed.rows, c.rows) << c.name;
        EXPECT_EQ(resumed.warning, c.warning) << c.name;
        // The tally is rebuilt from the rows read back, so the summary at the end covers them as
        // well as the runs still to come.
        EXPECT_EQ(resumed.tally.runs(), c.rows) << c.name;
    }
    std::istringstream in(kHeader + kRows);
    std::string copied;
    // copyResumed hands on the text of the first 2 rows without the header, so the resumed table
    // can be written out again before the new rows.
    copyResumed(in, 2, [&](const std::string& text) { copied += text; });
    EXPECT_EQ(copied, kRows);
}

TEST(ResumeTable, RefusesATableOfAnotherRunSayingWhatDiffers) {
    const ShardMark mark{"0123456789abcdef", 2, 3, 2, 6};
    struct Case {
        const char* name;
        std::string text;
        TableShape shape;
        std::string error;
    };
    // Each refusal names the line that differs: a row's seed against the shape's seed for that
    // job, a row beyond the shape's runs, a varied column the batch lacks, a row that is not byte
    // for byte as the lab writes it, and a first line that is or is not a matching shard line.
    for (const Case& c : {
             Case{"other seeds", kHeader + "5,30,,4,40,0,\n", batchShape(4),
                  "t.csv: line 2: the table's run 1 is seed 5; this batch's is seed 1: the seeds "
                  "differ"},
             Case{"more rows than runs", kHeader + kRows, batchShape(1),
                  "t.csv: line 3: the table holds more rows than the 1 runs of this batch: the "
                  "seeds differ"},
             Case{"a sweep's table", "force," + kHeader + "1.1," + kRows.substr(0, 14),
                  batchShape(4),
                  "t.csv: line 1: the table varies force; this batch varies nothing: the grid "
                  "differs"},
             Case{"an edited row", kHeader + "1,030,,4,40,0,\n", batchShape(4),
                  "t.csv: line 2: the row is not as gasort-lab writes it (an edited table?): "
                  "1,030,,4,40,0,"},
             Case{"a padded row", kHeader + "1,30,,4,40,0, \n", batchShape(4),
                  "t.csv: line 2: the row is not as gasort-lab writes it (an edited table?): "
                  "1,30,,4,40,0, "},
             Case{"a shard", shardMarkLine(mark) + "\n" + kHeader, batchShape(2),
                  "t.csv: line 1: the table is shard 2/3; this batch is not sharded"},
             Case{"unsharded", kHeader, batchShape(2, mark),
                  "t.csv: line 1: the table is not sharded; this batch is shard 2/3"},
             Case{"another shard", shardMarkLine({mark.run, 1, 3, 2, 6}) + "\n" + kHeader,
                  batchShape(2, mark),
                  "t.csv: line 1: the table is shard 1/3; this batch is shard 2/3"},
             Case{"another run", shardMarkLine({"fedcba9876543210", 2, 3, 2, 6}) + "\n" + kHeader,
                  batchShape(2, mark),
                  "t.csv: line 1: the table is of run fedcba9876543210; this batch is run "
                  "0123456789abcdef: the script, the values, the seeds or the decimal separator "
                  "differ"},
             Case{"a comment", "# made by hand\n" + kHeader, batchShape(2),
                  "t.csv: line 1: not a shard line as gasort-lab writes it: # made by hand"},
         }) {
        // The shard cases show that the first line is read as a shard line whenever it is not the
        // header, so a comment line there is refused too.
        EXPECT_EQ(resumeError(c.text, c.shape), c.error) << c.name;
    }
}

}  // namespace
}  // namespace gasort
