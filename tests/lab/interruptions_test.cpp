// Long batches and sweeps as a user runs them: signalled part way, resumed, on a terminal and
// into a file. The signals, the terminal and the files are real.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/process.h"
#include "support/scratch.h"

#ifdef GASORT_LAB
namespace gasort {
namespace {

namespace fs = std::filesystem;
using test::lab;

// A run of a few milliseconds that opens a record file as it starts.
constexpr const char* kRecordedRun =
    "record run\ntype SpinEdit1 50\nclick \"New\"\ntype SpinEdit6 99\nclick \"do_Roulette\"\n"
    "record run\n";
constexpr const char* kForceIntensityGrid =
    "record run\ntype SpinEdit1 50\ntype FloatSpinEdit1 ${force}\nclick \"New\"\n"
    "move TrackBar2 ${intensity}\ntype SpinEdit6 99\nclick \"do_Roulette\"\nrecord run\n";
constexpr const char* kGridSweep =
    "sweep grid.script --decimal-separator . --vary force=1.1,1.2 --vary intensity=40:120:40";

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> split;
    for (std::string word; in >> word;) split.push_back(word);
    return split;
}

// gasort-lab started with `arguments`, its output into files.
test::Process startLab(const std::string& arguments, const std::string& out,
                       const std::string& err) {
    return test::Process(words(std::string(GASORT_LAB) + " " + arguments), {"/dev/null", out, err});
}

std::size_t lineCount(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The rows of a table: its lines but the header and a shard line.
// SIGTERM every 50 ms until the program ends (at most 200 times): two sent at once may arrive
// as one, and a test that waits for a core may send the second late. Returns how many were sent.
int terminateUntilEnded(test::Process& run) {
    int sent = 0;
    for (; run.running() && sent < 200; ++sent) {
        run.signal(SIGTERM);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return sent;
}

std::size_t rowCount(const std::string& table) {
    return lineCount(table) - (table.rfind("#", 0) == 0 ? 2 : 1);
}

// Record files the runs opened: one for each run that started.
std::size_t recordFiles() {
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(".")) {
        files += entry.path().filename().string().rfind("run-", 0) == 0 ? 1 : 0;
    }
    return files;
}

// A named pipe of one page that gasort-lab writes its table into and the test reads. Once the
// test stops reading, the lab stops at the full pipe, as behind a slow reader, so that a
// signal finds it part way through however fast the machine runs it or however long the test
// waits for a core.
class TablePipe {
public:
    explicit TablePipe(const char* name) {
        EXPECT_EQ(::mkfifo(name, 0600), 0);
        reader_ = ::open(name, O_RDONLY | O_NONBLOCK);
        // The test's own writer keeps the pipe from reading as ended before the lab opens it.
        keeper_ = ::open(name, O_WRONLY);
        EXPECT_EQ(::fcntl(reader_, F_SETPIPE_SZ, 4096), 4096);
    }
    ~TablePipe() {
        ::close(reader_);
        ::close(keeper_);
    }
    TablePipe(const TablePipe&) = delete;
    TablePipe& operator=(const TablePipe&) = delete;

    // Reads a few bytes at a time until `lines` lines have come; false when the program ended
    // first.
    bool readLines(std::size_t lines, test::Process& program) {
        while (lineCount(text) < lines) {
            if (!readSome(16) && !program.running()) return false;
        }
        return true;
    }
    // Reads the rest, until the program has ended and the pipe is empty.
    void readToEnd(test::Process& program) {
        while (readSome(4096) || program.running()) {
        }
    }

    std::string text;  // what was read

private:
    // Whether anything came within a tenth of a second.
    bool readSome(std::size_t most) {
        pollfd ready{reader_, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(reader_, buffer, std::min(most, sizeof buffer));
        if (n <= 0) return false;
        text.append(buffer, static_cast<std::size_t>(n));
        return true;
    }

    int reader_ = -1, keeper_ = -1;
};

class LongRuns : public test::InScratch {
protected:
    void SetUp() override {
        std::ofstream("run.script") << kRecordedRun;
        std::ofstream("grid.script") << kForceIntensityGrid;
    }
    // The table of an uninterrupted run of `arguments`, its record files removed again.
    std::string wholeTable(const std::string& arguments) {
        EXPECT_EQ(lab(arguments + " --quiet", nullptr, "", "whole.csv"), 0) << arguments;
        for (const auto& entry : fs::directory_iterator(".")) {
            if (entry.path().filename().string().rfind("run-", 0) == 0) fs::remove(entry.path());
        }
        return test::readFile("whole.csv");
    }
};

struct InterruptCase {
    const char* name;
    std::string arguments;
    int signal;
};

void PrintTo(const InterruptCase& c, std::ostream* os) { *os << c.name; }

class Interrupted : public LongRuns, public testing::WithParamInterface<InterruptCase> {};

TEST_P(Interrupted, KeepEveryEndedRowAndResume) {
    const InterruptCase& c = GetParam();
    const std::string whole = wholeTable(c.arguments);
    TablePipe pipe("part.pipe");
    test::Process run = startLab(c.arguments, "part.pipe", "part.err");
    ASSERT_TRUE(pipe.readLines(5, run));
    run.signal(c.signal);
    pipe.readToEnd(run);
    EXPECT_EQ(run.wait(), 128 + c.signal);
    const std::string part = pipe.text;
    std::ofstream("part.csv", std::ios::binary) << part;
    ASSERT_LT(part.size(), whole.size()) << "the run ended before the signal";
    EXPECT_EQ(whole.substr(0, part.size()), part);
    EXPECT_EQ(part.back(), '\n');
    // Every run that started (and opened its record file) ended and is in the table.
    const std::size_t rows = rowCount(part);
    EXPECT_EQ(recordFiles(), rows);
    const std::string name = c.signal == SIGINT ? "SIGINT" : "SIGTERM";
    EXPECT_NE(test::readFile("part.err")
                  .find("interrupted by " + name + ": the table holds " + std::to_string(rows) +
                        " of its " + std::to_string(rowCount(whole)) + " runs"),
              std::string::npos)
        << test::readFile("part.err");

    std::string errors;
    EXPECT_EQ(lab(c.arguments + " --resume part.csv", &errors, "", "resumed.csv"), 0) << errors;
    EXPECT_EQ(test::readFile("resumed.csv"), whole);
    EXPECT_EQ(recordFiles(), rowCount(whole));
}

INSTANTIATE_TEST_SUITE_P(
    Signals, Interrupted,
    testing::Values(
        InterruptCase{"BatchOnTwoThreadsTerm", "batch run.script --seeds 1-600 --jobs 2", SIGTERM},
        InterruptCase{"BatchShardInt", "batch run.script --seeds 1-1800 --jobs 2 --shard 2/3",
                      SIGINT},
        InterruptCase{"SweepOnTwoThreadsInt", std::string(kGridSweep) + " --seeds 1-70 --jobs 2",
                      SIGINT},
        InterruptCase{"SweepShardTerm",
                      std::string(kGridSweep) + " --seeds 1-140 --jobs 2 --shard 1/2", SIGTERM}),
    [](const auto& info) { return info.param.name; });

TEST_F(LongRuns, ASecondSignalEndsAtOnceWithTheRowsWritten) {
    // Runs of half a second or more, without record files.
    std::string slow = "type SpinEdit1 120\nclick \"New\"\ntype SpinEdit6 99\n";
    for (int i = 0; i < 500; ++i) slow += "click \"do_Roulette\"\n";
    std::ofstream("slow.script") << slow;
    test::Process run = startLab("batch slow.script --seeds 1-6 --jobs 2", "part.csv", "part.err");
    ASSERT_TRUE(run.waitUntil([] { return lineCount(test::readFile("part.csv")) >= 2; }));
    // The third run has half a second to go while the signals come.
    const int sent = terminateUntilEnded(run);
    EXPECT_EQ(run.wait(), 128 + SIGTERM);
    EXPECT_GE(sent, 2);
    const std::string part = test::readFile("part.csv");
    const std::size_t rows = rowCount(part);
    EXPECT_GE(rows, 1u);
    EXPECT_LT(rows, 6u);
    // The rows written are those of a batch of as many seeds, byte for byte.
    EXPECT_EQ(wholeTable("batch slow.script --jobs 2 --seeds 1-" + std::to_string(rows)), part);
    EXPECT_NE(test::readFile("part.err")
                  .find("batch: stopped by a second signal: the table holds " +
                        std::to_string(rows) + " of its 6 runs"),
              std::string::npos)
        << test::readFile("part.err");
}

TEST_F(LongRuns, ASecondSignalEndsAtOnceWhileAWriteWaitsForItsReader) {
    const std::string arguments = "batch run.script --seeds 1-600 --jobs 2";
    const std::string whole = wholeTable(arguments);
    TablePipe pipe("part.pipe");
    test::Process run = startLab(arguments, "part.pipe", "part.err");
    ASSERT_TRUE(pipe.readLines(2, run));
    // Every run has ended while the pipe holds less than half of their rows: the lab waits to
    // write the rest.
    ASSERT_TRUE(run.waitUntil([] {
        return test::readFile("part.err").find("batch: 600 of 600 runs done") != std::string::npos;
    }));
    const int sent = terminateUntilEnded(run);
    EXPECT_EQ(run.wait(), 128 + SIGTERM);
    EXPECT_GE(sent, 2);
    pipe.readToEnd(run);
    const std::string part = pipe.text;
    ASSERT_LT(part.size(), whole.size());
    EXPECT_EQ(whole.substr(0, part.size()), part);
    EXPECT_NE(test::readFile("part.err").find("batch: stopped by a second signal"),
              std::string::npos)
        << test::readFile("part.err");
    // The last row may be cut short in the write: the resume runs it again.
    std::ofstream("part.csv", std::ios::binary) << part;
    std::string errors;
    EXPECT_EQ(lab(arguments + " --resume part.csv", &errors, "", "resumed.csv"), 0) << errors;
    EXPECT_EQ(test::readFile("resumed.csv"), whole);
}

TEST_F(LongRuns, AResumeOfAnotherRunIsRefusedSayingWhatDiffers) {
    std::string other = kRecordedRun;
    std::ofstream("other.script") << other.replace(other.find("50"), 2, "51");
    const std::string batch = wholeTable("batch run.script --seeds 1-20");
    const std::string part = batch.substr(0, batch.find("\n8,") + 1);
    std::ofstream("part.csv") << part;
    const std::string sweep = wholeTable(std::string(kGridSweep) + " --seeds 1-6 --shard 2/3");
    std::ofstream("spart.csv") << sweep.substr(0, sweep.find("\n1.1,80,") + 1);
    const std::string shard = std::string(kGridSweep) + " --shard 2/3";
    struct Case {
        std::string arguments;
        std::string message;  // a part of what stderr says
    };
    for (const Case& c : {
             Case{"batch other.script --seeds 1-20 --resume part.csv",
                  "part.csv: line 8: the table's run of seed 7 ends as"},
             Case{"batch run.script --seeds 2-20 --resume part.csv",
                  "part.csv: line 2: the table's run 1 is seed 1; this batch's is seed 2: the "
                  "seeds differ"},
             Case{"batch run.script --seeds 1-20 --shard 1/2 --resume part.csv",
                  "part.csv: line 1: the table is not sharded; this batch is shard 1/2"},
             Case{"sweep grid.script --decimal-separator . --vary force=1.1,1.2 --vary "
                  "intensity=50:130:40 --seeds 1-6 --shard 2/3 --resume spart.csv",
                  "spart.csv: line 3: the table's run 1 is seed 2 at force=1.1,intensity=40; this "
                  "sweep's is seed 2 at force=1.1,intensity=50: the grid differs"},
             Case{shard + " --seeds 1-7 --resume spart.csv",
                  "spart.csv: line 1: the table's run has 36 runs in all; this sweep's has 42: "
                  "the seeds or the grid differ"},
             Case{"sweep grid.script --decimal-separator , --vary force=1.1,1.2 --vary "
                  "intensity=40:120:40 --seeds 1-6 --shard 2/3 --resume spart.csv",
                  "the script, the values, the seeds or the decimal separator differ"},
             Case{std::string(kGridSweep) + " --seeds 1-6 --shard 1/3 --resume spart.csv",
                  "spart.csv: line 1: the table is shard 2/3; this sweep is shard 1/3"},
         }) {
        std::string errors;
        EXPECT_EQ(lab(c.arguments, &errors, "", "out.csv"), 2) << c.arguments;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.arguments << ": " << errors;
        EXPECT_EQ(test::readFile("out.csv"), "") << c.arguments;
    }
    // The table to finish is never the one written.
    std::string errors;
    EXPECT_EQ(lab("batch run.script --seeds 1-20 --resume part.csv", &errors, "", ">part.csv"), 2);
    EXPECT_NE(errors.find("is this command's standard output"), std::string::npos) << errors;
    EXPECT_EQ(test::readFile("part.csv"), part);
}

TEST_F(LongRuns, SummaryWarnsOfATableCutShort) {
    const std::string shard = wholeTable(std::string(kGridSweep) + " --seeds 1-6 --shard 2/3");
    std::ofstream("shard.csv") << shard.substr(0, shard.find("\n1.1,80,") + 1);
    const std::string sweep = wholeTable(std::string(kGridSweep) + " --seeds 1-3");
    std::ofstream("sweep.csv") << sweep.substr(0, sweep.find("\n1.2,120,2,") + 1);
    std::string errors;
    EXPECT_EQ(lab("summary shard.csv", &errors), 0);
    EXPECT_NE(errors.find("the table is partial: shard.csv holds 2 of the 12 runs of shard 2/3"),
              std::string::npos)
        << errors;
    EXPECT_EQ(lab("summary sweep.csv", &errors), 0);
    EXPECT_NE(errors.find("the table is partial: the last point (force=1.2,intensity=120) has 1 "
                          "runs where the others have 3"),
              std::string::npos)
        << errors;
    EXPECT_EQ(lab("summary whole.csv", &errors), 0);
    EXPECT_EQ(errors.find("partial"), std::string::npos) << errors;
}

// Reads what a program writes to a terminal until it ends.
std::string readTerminal(int master, test::Process& program) {
    std::string text;
    char buffer[4096];
    for (;;) {
        pollfd ready{master, POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0) {
            const ssize_t n = ::read(master, buffer, sizeof buffer);
            if (n <= 0) break;  // the program's side closed
            text.append(buffer, static_cast<std::size_t>(n));
        } else if (!program.running()) {
            break;
        }
    }
    return text;
}

TEST_F(LongRuns, OnATerminalTheProgressIsOneLineRedrawnInPlace) {
    const std::string arguments = "batch run.script --seeds 1-600 --jobs 2";
    const std::string whole = wholeTable(arguments);
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    test::Process run = startLab(arguments, "tty.csv", ::ptsname(master));
    const std::string shown = readTerminal(master, run);
    ::close(master);
    EXPECT_EQ(run.wait(), 0);
    EXPECT_EQ(test::readFile("tty.csv"), whole);
    // The terminal turns each line end into CR LF: what stands alone is a redraw.
    const std::string progress = shown.substr(0, shown.find("\r\n"));
    EXPECT_GE(std::count(progress.begin(), progress.end(), '\r'), 2) << shown;
    EXPECT_EQ(progress.rfind("\rbatch: 600 of 600 runs, 100 %, "), progress.rfind('\r')) << shown;
    EXPECT_NE(progress.find(" left"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\r\nsummary: 600 runs,"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("runs done"), std::string::npos) << shown;
}

TEST_F(LongRuns, ElsewhereALineAtEveryTenthOrNoneWhenQuiet) {
    const std::string arguments =
        "sweep grid.script --decimal-separator . --vary force=1.1,1.2 "
        "--vary intensity=40:120:40 --seeds 1-50 --jobs 2";
    std::string errors;
    ASSERT_EQ(lab(arguments, &errors, "", "lines.csv"), 0);
    std::size_t progressLines = 0;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);) {
        progressLines += line.find(" runs done") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(progressLines, 1u) << errors;
    EXPECT_LE(progressLines, 11u) << errors;
    EXPECT_EQ(errors.find('\r'), std::string::npos);
    ASSERT_EQ(lab(arguments + " --quiet", &errors, "", "quiet.csv"), 0);
    EXPECT_EQ(errors.find("runs done"), std::string::npos) << errors;
    EXPECT_EQ(test::readFile("quiet.csv"), test::readFile("lines.csv"));
}

}  // namespace
}  // namespace gasort
#endif
