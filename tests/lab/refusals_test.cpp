// gasort-lab refuses what it cannot do right, with exit code 2 and the reason on stderr, and
// tells in its rows what went wrong in a run, instead of passing a wrong result as success.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/grid_script.h"
#include "support/process.h"
#include "support/scratch.h"

#ifdef GASORT_LAB
namespace gasort {
namespace {

namespace fs = std::filesystem;
using test::lab;

// Each test runs in a scratch directory, where SetUp writes the scripts and tables the command
// lines below name.
class Refusals : public test::InScratch {
protected:
    void SetUp() override {
        std::ofstream("grid.script") << test::kGridScript;
        std::ofstream("plain.script") << "record run\ntype SpinEdit1 40\nclick \"New\"\n"
                                         "type SpinEdit6 30\nclick \"do_Roulette\"\nrecord run\n";
        // A record file for the chart commands, with a CR LF line end.
        std::ofstream("rec.csv") << "13;90,5;64,2;0,15;2;1;13;40;0\r\n";
        // A batch's table as the lab writes it, for the commands that read one.
        std::ofstream("table.csv") << "seed,cycles,first_cycle_best_0,final_best,final_count,"
                                      "errors,first_error\n1,30,,4,40,0,\n2,30,21,0,40,0,\n";
    }
};

struct Case {
    const char* arguments;
    const char* message;  // a part of what stderr says
};

// Each case must exit with code 2 and have the given text somewhere in stderr.
void expectRefused(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        std::string errors;
        // lab runs the command line and returns its exit code; the second argument receives
        // stderr.
        EXPECT_EQ(lab(c.arguments, &errors), 2) << c.arguments;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.arguments << ": " << errors;
    }
}

TEST_F(Refusals, OptionsACommandDoesNotTake) {
    expectRefused({
        {"run plain.script --seeds 1-3", "run: The following arguments were not expected"},
        {"run plain.script --vary x=1", "--vary"},
        {"run plain.script --jobs 4", "--jobs"},
        {"run plain.script -o foo.svg", "-o"},
        {"summary table.csv --shard 1/2", "--shard"},
        {"batch plain.script --seeds 1-2 --shard 1/2 --shard 2/2", "--shard"},
        {"batch plain.script --seeds 1-2 --shard \"\"", "--shard: '' is not K/N"},
        {"batch plain.script --seeds 1-2 --jobs \"\"", "--jobs: '' is not a whole number"},
        {"batch plain.script --seeds \"\"", "--seeds: '' is not A-B"},
        {"merge", "TABLE is required"},
        {"controls extra", "not expected: extra"},
    });
    // Every command, including the one without arguments, refuses an unknown option and names it.
    for (const char* command : {"run plain.script", "batch plain.script --seeds 1-2",
                                "sweep grid.script --seeds 1-2 --vary force=1.1",
                                "summary table.csv", "merge table.csv", "controls"}) {
        std::string errors;
        EXPECT_EQ(lab(std::string(command) + " --bogus", &errors), 2) << command;
        EXPECT_NE(errors.find("--bogus"), std::string::npos) << command << ": " << errors;
    }
}

TEST_F(Refusals, MistypedCommandsGetTheNearestName) {
    expectRefused({
        {"swep grid.script", "unknown command 'swep' (did you mean sweep?)"},
        {"mrege a.csv", "(did you mean merge?)"},
        {"fly", "unknown command 'fly'; gasort-lab --help lists the commands"},
    });
}

TEST_F(Refusals, FoldersAndDevicesAreNoInputs) {
    expectRefused({
        {"run /tmp", "the script /tmp is a folder, not a file"},
        {"batch /tmp --seeds 1-2", "the script /tmp is a folder"},
        {"sweep /tmp --seeds 1-2 --vary force=1.1", "the script /tmp is a folder"},
        {"summary /tmp", "the table /tmp is a folder"},
        {"merge table.csv /tmp", "the table /tmp is a folder"},
        {"summary /dev/zero", "the table /dev/zero is a device, not a file"},
        {"run missing.script", "cannot read the script missing.script: No such file"},
    });
}

TEST_F(Refusals, GridsBeyondTheLimitEvenWhenTheirCountWouldWrap) {
    // Six variables form one typed value, so the grid is the product of six ranges; the refusal
    // lists the factors rather than relying on a product that could have wrapped.
    std::ofstream("six.script") << "type SpinEdit1 ${a}${b}${c}${d}${e}${f}\n";
    expectRefused({
        {"sweep six.script --seeds 1-1 --vary a=1:4481:1 --vary b=1:5615:1 --vary c=1:8361:1 "
         "--vary d=1:1257:1 --vary e=1:379:1 --vary f=1:9019:1",
         "the grid of 4481 x 5615 x 8361 x 1257 x 379 x 9019 values has more than 10000 points"},
        {"sweep grid.script --seeds 1-1 --vary force=NaN,1.1 --vary intensity=40",
         "FloatSpinEdit1 cannot take NaN"},
        {"sweep grid.script --seeds 1-1 --vary force=1.1e0 --vary intensity=40",
         "1.1e0 is not a decimal number"},
    });
}

TEST_F(Refusals, WriteErrorsOnStdoutAreReported) {
    for (const char* command :
         {"run plain.script", "batch plain.script --seeds 1-2", "summary table.csv",
          "merge table.csv", "controls", "--help", "run --help"}) {
        std::string errors;
        // The fourth argument is where stdout goes; writes to /dev/full fail with no space left,
        // and even help output must exit with code 2 on that.
        EXPECT_EQ(lab(command, &errors, "", "/dev/full"), 2) << command;
        EXPECT_NE(errors.find("cannot write the standard output"), std::string::npos)
            << command << ": " << errors;
    }
}

TEST_F(Refusals, ChartsTakeTheirInputsAndOptionsAsTheOtherCommands) {
    expectRefused({
        {"chart rec.csv -o \"\"", "-o needs a file name"},
        {"chart rec.csv --bogus", "--bogus"},
        {"chart /tmp -o x.svg", "/tmp is a folder"},
    });
    std::string errors;
    EXPECT_EQ(lab("chart rec.csv -o r.svg", &errors, "", "/dev/full"), 2);
    EXPECT_NE(errors.find("cannot write the standard output"), std::string::npos) << errors;
}

TEST_F(Refusals, ChartsGoOnlyToRegularFilesOrNewNames) {
    fs::create_symlink("/dev/null", "device.svg");
    fs::create_symlink("nowhere/x.svg", "dangling.svg");
    fs::create_directory("folder.svg");
    expectRefused({
        {"chart rec.csv -o device.svg", "the chart file device.svg leads to a device"},
        {"chart rec.csv -o dangling.svg", "is a symbolic link to nothing"},
        {"chart rec.csv -o folder.svg", "the chart file folder.svg is a folder"},
    });
    struct stat status {};
    // Confirms that /dev/null is a character device here, so the refusal of device.svg above tests
    // what its message says.
    ASSERT_EQ(::stat("/dev/null", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    std::ofstream("old.svg") << "old";
    fs::create_symlink("old.svg", "link.svg");
    // A link to a regular file is followed, and the chart replaces the three bytes of "old", so
    // the target grows past 1000 bytes.
    EXPECT_EQ(lab("chart rec.csv -o link.svg"), 0);
    EXPECT_GT(fs::file_size("old.svg"), 1000u);
}

TEST_F(Refusals, ChartsReadPipes) {
    std::string errors;
    // The shell feeds rec.csv through /dev/stdin, which is not a regular file but must still be
    // read, and nothing may be printed on stderr.
    EXPECT_EQ(lab("chart /dev/stdin -o piped.svg <rec.csv", &errors), 0) << errors;
    EXPECT_GT(fs::file_size("piped.svg"), 1000u);
    EXPECT_EQ(errors, "");  // no note of Qt's either
}

TEST_F(Refusals, RunsThatWentWrongSayWhatHappened) {
    // A handler's floating-point error, a record file that cannot be opened, a full disk.
    std::ofstream("fpe.script") << "type SpinEdit1 60\nclick \"New\"\ntype FloatSpinEdit1 1.5\n"
                                   "record run\ntype SpinEdit6 5\nclick \"do_Roulette\"\n";
    std::ofstream("nofolder.script") << "record nofolder/run\ntype SpinEdit6 5\nclick \"New\"\n"
                                        "click \"do_Roulette\"\n";
    std::ofstream("long.script") << "record long\ntype SpinEdit1 120\nclick \"New\"\n"
                                    "type SpinEdit6 99\nclick \"do_Roulette\"\n";
    struct RunCase {
        const char* arguments;
        const char* before;
        const char* row;      // the start of the first row
        const char* summary;  // a part of stderr
    };
    for (const RunCase& c : {
             RunCase{"batch fpe.script --seeds 1-2", "",
                     "1,1,,25,106,1,Invalid floating point operation",
                     "2 with errors (first: seed 1, Invalid floating point operation)"},
             RunCase{"batch nofolder.script --seeds 1-2", "", "1,0,,",
                     "2 with errors (first: seed 1, Cannot open file nofolder/run-seed1.csv)"},
             RunCase{"batch long.script --seeds 1-1 --jobs 1", "trap \"\" XFSZ; ulimit -f 8; ",
                     "1,", "1 with errors"},
         }) {
        std::string errors;
        // Failed runs do not fail the batch: exit is 0, and the failure is in the row's error
        // columns and in the summary on stderr; the third argument runs before the command, and
        // ulimit -f 8 with SIGXFSZ ignored makes the record file's writes fail instead of killing
        // the process.
        ASSERT_EQ(lab(c.arguments, &errors, c.before, "rows.csv"), 0) << c.arguments;
        const std::string rows = test::readFile("rows.csv");
        // Skips the header line, so the check applies to the first row only.
        const std::string first = rows.substr(rows.find('\n') + 1);
        EXPECT_EQ(first.rfind(c.row, 0), 0u) << c.arguments << ": " << rows;
        EXPECT_NE(errors.find(c.summary), std::string::npos) << c.arguments << ": " << errors;
    }
    // A script that opens no record file says why its cycle columns are empty.
    std::ofstream("unrecorded.script")
        << "type SpinEdit6 5\nclick \"New\"\nclick \"do_Roulette\"\n";
    std::string errors;
    // The batch warns at once, and summary of its table still exits 0 while saying why the cycle
    // columns are empty.
    ASSERT_EQ(lab("batch unrecorded.script --seeds 1-2", &errors, "", "u.csv"), 0);
    EXPECT_NE(errors.find("the script opens no record file"), std::string::npos) << errors;
    EXPECT_EQ(lab("summary u.csv", &errors), 0);
    EXPECT_NE(errors.find("no run wrote a record line"), std::string::npos) << errors;
}

TEST_F(Refusals, MergeOfShardsThatDoNotMakeOneRun) {
    // Three shards of seeds 1 to 7, each in its own table, make one whole run.
    for (int k = 1; k <= 3; ++k) {
        const std::string n = std::to_string(k);
        ASSERT_EQ(lab("batch plain.script --seeds 1-7 --shard " + n + "/3", nullptr, "",
                      "b" + n + ".csv"),
                  0);
    }
    // The same shard of a different seed range is another run, so merging it with the others must
    // be refused.
    ASSERT_EQ(lab("batch plain.script --seeds 1-8 --shard 2/3", nullptr, "", "other.csv"), 0);
    expectRefused({
        {"merge b1.csv b3.csv", "shards missing of the 3 of run "},
        {"merge b1.csv other.csv b3.csv", "is of another batch or sweep"},
        {"merge b1.csv b2.csv b2.csv b3.csv", "shard 2/3 is given twice"},
    });
    // The order of the shards given does not matter.
    EXPECT_EQ(lab("merge b3.csv b1.csv b2.csv"), 0);
}

#ifndef GASORT_LAB_PNG
// Without PNG support a .png chart is refused before any file is made, while .svg still works.
TEST_F(Refusals, PngChartsSayTheyNeedABuildWithQt) {
    expectRefused({{"chart rec.csv -o r.png", "writes charts as .svg only"}});
    EXPECT_FALSE(fs::exists("r.png"));
    EXPECT_EQ(lab("chart rec.csv -o r.svg"), 0);
}
#endif

}  // namespace
}  // namespace gasort
#endif
