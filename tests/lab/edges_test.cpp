// Scripts at the edges of input replay to the values the controls' rules give: a bare click
// on the record button, decimals beyond a double, blanks, long runs of arrow clicks, the
// default extension and lax decimal text.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "script/runner.h"
#include "script/script.h"
#include "support/scratch.h"
#include "window/record_file_name.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

struct EdgeCase {
    const char* name;
    char separator;
    const char* script;
    // Each must be a whole line of the output, which ends with "FILES:" and the names of the
    // files in the folder, sorted.
    std::vector<const char*> lines;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

using ReplayEdges = test::InScratchWithParam<EdgeCase>;

TEST_P(ReplayEdges, ReplayToTheRulesValues) {
    const EdgeCase& c = GetParam();
    std::istringstream in(c.script);
    std::vector<Action> actions;
    ASSERT_EQ(parseScript(in, actions), "");
    std::ostringstream out;
    FormActuator actuator(0, c.separator, &out);
    runScript(actions, actuator, out);
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(".")) files.insert(entry.path().filename());
    out << "FILES:";
    for (const std::string& file : files) out << " " << file;
    const std::string output = "\n" + out.str() + "\n";
    for (const char* line : c.lines) {
        EXPECT_NE(output.find("\n" + std::string(line) + "\n"), std::string::npos)
            << "missing line: " << line << "\noutput:" << output;
    }
}

// "No:" at a value of its own with bounds 1 and 1: a redraw with no population lowers the upper
// bound to the lower one, and equal bounds do not clamp what is typed.
#define AT_EQUAL_BOUNDS(value) "click Button3\ntype SpinEdit4 " value "\n"

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayEdges,
    testing::Values(
        // A bare click while no file is open opens the dialog, which is cancelled.
        EdgeCase{"bareClickCancelsTheDialog",
                 '.',
                 "record a\nrecord a\nclick BitBtn1\ndump\n",
                 {"MESSAGE: Record file: a.csv has been closed.", "DO_CSV 0", "FILES: a.csv"}},
        EdgeCase{"bareClickClosesAnOpenFile",
                 '.',
                 "record a\nclick BitBtn1\ndump\n",
                 {"MESSAGE: Record file: a.csv has been closed.", "DO_CSV 0", "FILES: a.csv"}},
        // A number too large for a double is above the maximum; one too small is 0.
        EdgeCase{"decimalBeyondDoubleIsClamped",
                 '.',
                 "type FloatSpinEdit1 1e400\ndump\n",
                 {"FloatSpinEdit1 10.00"}},
        EdgeCase{"decimalFarBeyondDoubleIsClamped",
                 '.',
                 "type FloatSpinEdit1 1e5000\ndump\n",
                 {"FloatSpinEdit1 10.00"}},
        EdgeCase{"decimalBeyondExtendedIsClamped",
                 '.',
                 "type FloatSpinEdit1 1.2e4932\ndump\n",
                 {"FloatSpinEdit1 10.00"}},
        EdgeCase{"negativeBeyondDoubleIsClamped",
                 '.',
                 "type FloatSpinEdit1 -1e400\ndump\n",
                 {"FloatSpinEdit1 1.01"}},
        EdgeCase{"decimalBelowDoubleReadsAsZero",
                 '.',
                 "type FloatSpinEdit1 1e-400\ndump\n",
                 {"FloatSpinEdit1 1.01"}},
        // Blanks around a typed decimal, as around a typed integer.
        EdgeCase{"tabsAndSpacesAroundADecimal",
                 ',',
                 "type FloatSpinEdit1 \"\t 1,25 \t\"\ndump\n",
                 {"FloatSpinEdit1 1.25"}},
        EdgeCase{"spacesAroundADecimal",
                 '.',
                 "type FloatSpinEdit1 \"  2.5  \"\ndump\n",
                 {"FloatSpinEdit1 2.50"}},
        // Several arrow clicks are several clicks, each refused or clamped on its own.
        EdgeCase{"clicksStopAtTheEndOf32Bits",
                 '.',
                 AT_EQUAL_BOUNDS("2147483640") "step SpinEdit4 +10\ndump\n",
                 {"SpinEdit4 2147483647 1 1"}},
        EdgeCase{"largestCountOfClicks",
                 '.',
                 AT_EQUAL_BOUNDS("2147483640") "step SpinEdit4 +9223372036854775807\ndump\n",
                 {"SpinEdit4 2147483647 1 1"}},
        EdgeCase{"mostNegativeCountOfClicks",
                 '.',
                 AT_EQUAL_BOUNDS("-2147483640") "step SpinEdit4 -9223372036854775808\ndump\n",
                 {"SpinEdit4 -2147483648 1 1"}},
        EdgeCase{"clicksBeyond32BitsCountInFull",
                 '.',
                 "step SpinEdit1 +4294967297\ndump\n",
                 {"SpinEdit1 120 0 120"}},
        EdgeCase{"decimalClicksBeyond32BitsCountInFull",
                 '.',
                 "step FloatSpinEdit1 +4294967297\ndump\n",
                 {"FloatSpinEdit1 10.00"}},
        EdgeCase{"decimalClicksOfTwoTo32CountInFull",
                 '.',
                 "step FloatSpinEdit1 -4294967296\ndump\n",
                 {"FloatSpinEdit1 1.01"}},
        EdgeCase{"decimalClicksOneByOne",
                 '.',
                 "step FloatSpinEdit1 +7\ndump\n",
                 {"FloatSpinEdit1 1.17"}},
        // ".csv" only when the last path component holds no dot.
        EdgeCase{"leadingDotIsAnExtension",
                 '.',
                 "record .x\nrecord .x\n",
                 {"MESSAGE: Record file: .x has been closed.", "FILES: .x"}},
        EdgeCase{"dotInAFolderIsNoExtension",
                 '.',
                 "record a.b\\c\nrecord a.b\\c\n",
                 {"MESSAGE: Record file: a.b\\c.csv has been closed.", "FILES: a.b\\c.csv"}},
        // Lax decimal text is not a number: the value stays.
        EdgeCase{"bareSeparatorRefused",
                 '.',
                 "type FloatSpinEdit1 2.5\ntype FloatSpinEdit1 .\ndump\n",
                 {"FloatSpinEdit1 2.50"}},
        EdgeCase{"signedSeparatorRefused",
                 '.',
                 "type FloatSpinEdit1 2.5\ntype FloatSpinEdit1 -.\ndump\n",
                 {"FloatSpinEdit1 2.50"}},
        EdgeCase{"exponentAloneRefused",
                 '.',
                 "type FloatSpinEdit1 2.5\ntype FloatSpinEdit1 e5\ndump\n",
                 {"FloatSpinEdit1 2.50"}},
        EdgeCase{"exponentWithoutDigitsRefused",
                 '.',
                 "type FloatSpinEdit1 2.5\ntype FloatSpinEdit1 1e+\ndump\n",
                 {"FloatSpinEdit1 2.50"}},
        EdgeCase{"negativeExponentWithoutDigitsRefused",
                 '.',
                 "type FloatSpinEdit1 2.5\ntype FloatSpinEdit1 1e-\ndump\n",
                 {"FloatSpinEdit1 2.50"}}),
    [](const auto& info) { return info.param.name; });

TEST(DefaultExtension, OnlyTheLastPathComponentCounts) {
    EXPECT_EQ(withCsvExtension("run"), "run.csv");
    EXPECT_EQ(withCsvExtension("out.txt"), "out.txt");
    EXPECT_EQ(withCsvExtension("a."), "a.");
    EXPECT_EQ(withCsvExtension("old.d/run"), "old.d/run.csv");
    EXPECT_EQ(withCsvExtension("C:\\old.d\\run"), "C:\\old.d\\run.csv");
    EXPECT_EQ(withCsvExtension("d\\.hidden"), "d\\.hidden");
}

}  // namespace
}  // namespace gasort
