// The lab's inputs taken strictly: scripts from any editor, cut records, option values, and
// chart files that are written whole or not at all.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lab/charts/chart_range.h"
#include "lab/cli/option_values.h"
#include "record/record_line.h"
#include "script/script.h"
#include "support/process.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

// Runs parseScript on `text` and returns its error, where an empty string means the script was
// accepted. The parsed actions are copied out only on success and only when a vector is given, so
// a failed parse leaves the caller's vector as it was.
std::string parseError(const std::string& text, std::vector<Action>* actions = nullptr) {
    std::istringstream in(text);
    std::vector<Action> parsed;
    const std::string error = parseScript(in, parsed);
    if (error.empty() && actions != nullptr) *actions = parsed;
    return error;
}

TEST(ScriptLines, ByteOrderMarkAndEveryLineEnd) {
    // Four spellings of the same two-line script: byte order mark with LF, CRLF, bare CR, and byte
    // order mark with CRLF but no final line end. Each must give exactly the same two actions.
    for (const std::string& text : {std::string("\xEF\xBB\xBF") + "click Button1\nrecord run\n",
                                    std::string("click Button1\r\nrecord run\r\n"),
                                    std::string("click Button1\rrecord run\r"),
                                    std::string("\xEF\xBB\xBF") + "click Button1\r\nrecord run"}) {
        std::vector<Action> actions;
        EXPECT_EQ(parseError(text, &actions), "") << text;
        ASSERT_EQ(actions.size(), 2u) << text;
        EXPECT_EQ(actions[0].control, "Button1");
        // "record run" yields the text "run.csv", so the record action's text carries the name
        // with ".csv" added.
        EXPECT_EQ(actions[1].text, "run.csv");
        // Line numbers count from 1 whatever the line end is, so a bare CR counts as a line break
        // just as LF does.
        EXPECT_EQ(actions[1].line, 2);
    }
    // Only a mark at the very start is skipped; a mark elsewhere is text, shown escaped when
    // it holds control characters.
    EXPECT_EQ(parseError("dump\n\xEF\xBB\xBF"
                         "click Button1\n"),
              "line 2: unknown action \xEF\xBB\xBF"
              "click");
}

TEST(ScriptLines, InvisibleCharactersAreShownEscaped) {
    // A tab inside a quoted name is shown as \t, and the near match Button1 is still offered.
    EXPECT_EQ(parseError("click \"Button\t1\""),
              "line 1: unknown control \"Button\\t1\" (did you mean Button1?)");
    // The length 14 is given so the string keeps its NUL byte: "click " (6) + "Button" (6) + NUL
    // (1) + "1" (1). The NUL is shown as \0 followed by the 1.
    EXPECT_EQ(parseError(std::string("click Button\0"
                                     "1",
                                     14)),
              "line 1: unknown control Button\\01 (did you mean Button1?)");
    // The bytes 0x01 and 0x7F are shown as \x escapes, and here the message points to the controls
    // listing instead of offering a name.
    EXPECT_EQ(parseError("click Button\x01\x7F"),
              "line 1: unknown control Button\\x01\\x7F (gasort-lab controls lists every name)");
}

TEST(ScriptLines, RecordRefusesNamesTheDialogNeverGives) {
    test::ScratchDir scratch;
    fs::create_directories(scratch.path / "sub");
    // An absolute path to a folder that really exists, so the refusal must come from looking at
    // the file system, not from a trailing slash.
    const std::string folder = (scratch.path / "sub").string();
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"record \"\"", "line 1: record: the file name is empty"},
        {"record dir/", "line 1: record: dir/ names a folder"},
        {"record .", "line 1: record: . names a folder"},
        {"record " + folder, "line 1: record: " + folder + " names a folder"},
        {"record /dev/null", "line 1: record: /dev/null names a device"},
        {std::string("record a\0b", 10), "line 1: record: the file name holds a NUL character"},
    };
    for (const auto& c : cases) EXPECT_EQ(parseError(c.line), c.error) << c.line;
    std::vector<Action> actions;
    // A file name inside an existing folder is accepted, and so is "record cancel"; both lines
    // become actions.
    EXPECT_EQ(parseError("record " + folder + "/run\nrecord cancel", &actions), "");
    EXPECT_EQ(actions.size(), 2u);
}

TEST(RecordReader, CutLastLineIsLeftOutWithAWarning) {
    // Two intact CRLF-ended lines with different field counts (11 and 8), so a line's field count
    // alone does not make it malformed.
    const std::string intact = "10;105.5;19;0.5;4;2;10;10;21;35;0\r\n9;0;9;0;1;1;9;0\r\n";
    for (const std::string cut :
         {"12;105.5;19;0.5;4;2;10;1", "1", "12;105,5;19;0,5;4;2;10;10;21;35;"}) {
        std::istringstream in(intact + cut);
        std::vector<CycleRecord> cycles;
        std::string error, warning;
        ASSERT_TRUE(readRecord(in, cycles, error, &warning)) << error;
        EXPECT_EQ(cycles.size(), 2u);
        EXPECT_EQ(warning.rfind("line 3: the last line is cut short (", 0), 0u) << warning;
    }
    // A malformed line with its line end, or one followed by others, is still an error.
    for (const std::string& bad : {intact + "1;2\r\n", "1;2\r\n" + intact, std::string("1;2")}) {
        std::istringstream in(bad);
        std::vector<CycleRecord> cycles;
        std::string error, warning;
        EXPECT_FALSE(readRecord(in, cycles, error, &warning)) << bad;
        // When reading fails, no warning is set, only the error.
        EXPECT_EQ(warning, "");
    }
    // A whole last line without its line end is a line like any other.
    std::istringstream whole(intact + "8;0;8;0;1;1;8;0");
    std::vector<CycleRecord> cycles;
    std::string error, warning;
    ASSERT_TRUE(readRecord(whole, cycles, error, &warning));
    EXPECT_EQ(cycles.size(), 3u);
    EXPECT_EQ(warning, "");
}

TEST(ChartRange, ValuesNoAxisCanHoldAreRefused) {
    std::vector<CycleRecord> cycles(2);
    cycles[1].mean = 1.7e308;
    EXPECT_EQ(chartRangeProblem(cycles),
              "line 2: the mean 1.7E+308 is beyond the chart's range (magnitude below 1E+15)");
    cycles[1].mean = 126;
    // Exactly 1e15 is refused, so the bound "below 1E+15" is strict; the other fields keep their
    // default values and those pass.
    cycles[0].variance = 1e15;
    EXPECT_NE(chartRangeProblem(cycles).find("line 1: the variance"), std::string::npos);
    cycles[0].variance = 3969;
    EXPECT_EQ(chartRangeProblem(cycles), "");
}

// Each row gives the option, its text and the exact problem expected. Some worked bounds: jobs run
// from 1 to 256; seeds 0-999999 make exactly 1000000, the most one batch takes, while 0-4000000000
// make 4000000001. The count for 0-4294967295, 4294967296, does not fit in 32 bits, yet it is
// reported correctly. A sign or a leading space is not part of a whole number.
TEST(Options, ReadWholeAndRangeChecked) {
    const struct {
        const char* option;
        const char* text;
        const char* problem;  // empty: accepted
    } cases[] = {
        {"jobs", "2", ""},
        {"jobs", "256", ""},
        {"jobs", "2abc", "'2abc' is not a whole number"},
        {"jobs", "100000", "100000 is outside 1 to 256"},
        {"jobs", "0", "0 is outside 1 to 256"},
        {"jobs", "-1", "'-1' is not a whole number"},
        {"jobs", "99999999999999999999999", "99999999999999999999999 is too large"},
        {"seeds", "0-999999", ""},
        {"seeds", "4294967295-4294967295", ""},
        {"seeds", "0-4000000000",
         "0-4000000000 holds 4000000001 seeds; one batch takes at most 1000000"},
        {"seeds", "0-4294967295",
         "0-4294967295 holds 4294967296 seeds; one batch takes at most 1000000"},
        {"seeds", "0-4294967296", "4294967296 is beyond the largest seed 4294967295"},
        {"seeds", "5-3", "the first seed 5 is above the last 3"},
        {"seeds", "1-2x", "'2x' is not a whole number"},
        {"seeds", "7", "'7' is not A-B"},
        {"seeds", " 1-2", "' 1' is not a whole number"},
        {"shard", "2/3", ""},
        {"shard", "10000/10000", ""},
        {"shard", "1/10001", "10001 shards, more than 10000"},
        {"separator", ".", ""},
        {"separator", ",", ""},
        {"separator", ";", "';' is neither . nor ,"},
        {"separator", "5", "'5' is neither . nor ,"},
        {"separator", "\t", "'\\t' is neither . nor ,"},
    };
    for (const auto& c : cases) {
        unsigned jobs = 0;
        SeedRange seeds;
        Shard shard;
        char separator = 0;
        const std::string option = c.option;
        // Options other than jobs, seeds and shard fall through to the decimal separator reader.
        const std::string problem = option == "jobs"    ? readJobs(c.text, jobs)
                                    : option == "seeds" ? readSeeds(c.text, seeds)
                                    : option == "shard" ? readShard(c.text, shard)
                                                        : readDecimalSeparator(c.text, separator);
        EXPECT_EQ(problem, c.problem) << c.option << " " << c.text;
    }
    // What is not K/N, or not 1 <= K <= N, is refused alike.
    for (const char* bad : {"0/3", "4/3", "3", "1/0", "a/b", "1/3x", "-1/3", "/3", "1/", ""}) {
        Shard shard;
        EXPECT_EQ(readShard(bad, shard), "'" + std::string(bad) + "' is not K/N with 1 <= K <= N");
    }
    // A value is set only when its text is right.
    SeedRange seeds{3, 4};
    EXPECT_NE(readSeeds("9-8", seeds), "");
    EXPECT_EQ(seeds.first, 3u);
    EXPECT_EQ(readSeeds("8-9", seeds), "");
    EXPECT_EQ(seeds.count(), 2u);
}

#ifdef GASORT_LAB
using test::lab;

class LabCommand : public test::InScratch {
protected:
    // Writes a script whose only line is "dump", so the option tests below fail on option values
    // alone.
    void SetUp() override { std::ofstream("empty.script") << "dump\n"; }
};

// Each bad value must end the lab with exit code 2, and stderr must hold the reason, prefixed with
// the option name where one is shown.
TEST_F(LabCommand, BadOptionValuesEndWithCode2AndTheReason) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"batch empty.script --seeds 0-1 --jobs 100000", "--jobs: 100000 is outside 1 to 256"},
        {"batch empty.script --seeds 0-1 --jobs 2abc", "'2abc' is not a whole number"},
        {"batch empty.script --seeds 0-4000000000", "holds 4000000001 seeds"},
        {"batch empty.script --seeds 0-4294967295", "holds 4294967296 seeds"},
        {"run empty.script --decimal-separator \\;", "';' is neither . nor ,"},
        {"run empty.script --decimal-separator 7", "'7' is neither . nor ,"},
        {"batch empty.script --seeds 0-1 --shard 3/2",
         "--shard: '3/2' is not K/N with 1 <= K <= N"},
    };
    for (const auto& c : cases) {
        std::string errors;
        EXPECT_EQ(lab(c.arguments, &errors), 2) << c.arguments;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.arguments << ": " << errors;
    }
    // The same command with valid values exits 0, which shows the exits above come from the
    // values.
    EXPECT_EQ(lab("batch empty.script --seeds 0-1 --jobs 2"), 0);
}

TEST_F(LabCommand, ChartRefusesHugeValuesInsteadOfHanging) {
    std::ofstream("h.csv") << "1;0;1.7e308;0;1;1;1;0\r\n";
    std::string errors;
    // A record holding 1.7e308 must be refused with code 2, with the file name before the line,
    // and no h.png may be created.
    EXPECT_EQ(lab("chart h.csv -o h.png", &errors), 2);
    EXPECT_NE(errors.find("h.csv: line 1: the mean 1.7E+308 is beyond the chart's range"),
              std::string::npos)
        << errors;
    EXPECT_FALSE(fs::exists("h.png"));
}

TEST_F(LabCommand, ChartOfACutRecordWarnsAndDrawsTheIntactLines) {
    const std::string record = test::readFile(fs::path(GASORT_EXAMPLES) / "roulette.expected-csv");
    std::ofstream("cut.csv", std::ios::binary) << record << "3;12.5;4;0.8;20;2;1;5";
    std::string errors;
    EXPECT_EQ(lab("chart cut.csv", &errors), 0);
    EXPECT_NE(errors.find("warning: cut.csv: line 12: the last line is cut short"),
              std::string::npos)
        << errors;
    // With no -o, the picture is named after the input (cut.csv gives cut.svg). More than 1000
    // bytes is taken as a sign that the intact lines were drawn.
    EXPECT_GT(fs::file_size("cut.svg"), 1000u);
}

TEST_F(LabCommand, ChartNeverOverwritesItsRecordNorLeavesAPartialPicture) {
    const fs::path example = fs::path(GASORT_EXAMPLES) / "roulette.expected-csv";
    const std::string record = test::readFile(example);
    std::ofstream("run.svg", std::ios::binary) << record;
    std::string errors;
    // The default output name of run.svg would be run.svg itself, so the chart is refused before
    // anything is written.
    EXPECT_EQ(lab("chart run.svg", &errors), 2);
    EXPECT_NE(errors.find("would overwrite its input run.svg"), std::string::npos) << errors;
    // Spelled ./run.svg, the output is still recognised as the input, so paths are compared as
    // files rather than as strings.
    EXPECT_EQ(lab("chart run.svg -o ./run.svg"), 2);
    EXPECT_EQ(test::readFile("run.svg"), record);

    // A full disk while the picture is written: the old picture stays as it was, and no
    // temporary file is left beside it.
    for (const std::string output : {"old.svg", "old.png"}) {
        if (output == "old.png" && !test::kPngCharts) continue;
        std::ofstream(output) << "old picture";
        // The shell prefix ignores SIGXFSZ and limits file size to one block, so writing the
        // picture fails with an error instead of killing the lab.
        EXPECT_EQ(lab("chart " + example.string() + " -o " + output, &errors,
                      "trap \"\" XFSZ; ulimit -f 1; "),
                  2)
            << output;
        EXPECT_NE(errors.find("cannot write " + output), std::string::npos) << errors;
        EXPECT_EQ(test::readFile(output), "old picture");
        int beside = 0;
        // Counts entries whose names start with the output's name. Only the old picture may
        // remain, so any leftover temporary named after the output would push the count above 1.
        for (const auto& entry : fs::directory_iterator(".")) {
            beside += entry.path().filename().string().rfind(output, 0) == 0 ? 1 : 0;
        }
        EXPECT_EQ(beside, 1) << output;
    }
}
#endif

}  // namespace
}  // namespace gasort
