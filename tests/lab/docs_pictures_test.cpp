// The pictures in docs/ are made by `make docs` from scripts, and the README says under each
// picture which script made it and what it shows. The scripts replay here as gasort-lab
// replays them: a change of the program that alters a documented state fails until the
// pictures are made again and their captions say what they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "lab/tables/batch.h"
#include "lab/tables/summary.h"
#include "lab/tables/sweep.h"
#include "lab/tables/sweep_table.h"
#include "record/record_line.h"
#include "script/runner.h"
#include "script/script.h"
#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

const fs::path kRepository = fs::path(GASORT_DOCS).parent_path();

// The paragraph under a picture's line in the README, its lines joined by single spaces.
std::string captionUnder(const std::string& picture) {
    std::istringstream readme(test::readFile(GASORT_README));
    std::string line, caption;
    bool found = false;
    while (std::getline(readme, line)) {
        if (!found) {
            found = line.find("](docs/" + picture + ")") != std::string::npos;
        } else if (!line.empty()) {
            caption += (caption.empty() ? "" : " ") + line;
        } else if (!caption.empty()) {
            break;
        }
    }
    return caption;
}

// The rest of the first line of `text` that starts with `start`.
std::string after(const std::string& text, const std::string& start) {
    const std::size_t at = ("\n" + text).find("\n" + start);
    if (at == std::string::npos) return "(none)";
    return text.substr(at + start.size(), text.find('\n', at) - at - start.size());
}

std::string firstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

// What `gasort-lab run SCRIPT` prints, run in the current folder.
std::string replay(const fs::path& script) {
    std::ifstream in(script);
    std::vector<Action> actions;
    const std::string error = parseScript(in, actions);
    EXPECT_EQ(error, "") << script;
    std::ostringstream out;
    FormActuator actuator(0, '.', &out);
    runScript(actions, actuator, out);
    return out.str();
}

// The window as its picture shows it: the count, the selected pair and the elite column.
std::string windowState(const fs::path& script) {
    const std::string dump = replay(script);
    std::string state = after(dump, "POCET ") + " individuals, \"No:\" " +
                        firstWord(after(dump, "SpinEdit4 ")) + ", \"No B:\" " +
                        firstWord(after(dump, "SpinEdit5 "));
    if (after(dump, "ELITISM ") != "1") return state + ", no elite column";
    // Column 0: ten genes, the penalty and the colour, green for the elite copy.
    std::istringstream column(after(dump, "VIEW 0 "));
    std::vector<std::string> fields{std::istream_iterator<std::string>(column), {}};
    if (fields.size() != 12 || fields[11] != "008000") return state + ", column 0 not the elite";
    std::string genes;
    for (int g = 0; g < 10; ++g) genes += (g ? " " : "") + fields[g];
    return state + ", the elite " + genes + " (E " + fields[10] + ") in column 0";
}

// The chart of a run's record file: how long, how many individuals, where the best E settles.
std::string chartState(const fs::path& script) {
    const std::string output = replay(script);
    EXPECT_EQ(output.find("ERROR"), std::string::npos) << output;
    std::ifstream record(script.stem().string() + ".csv");
    std::vector<CycleRecord> cycles;
    std::string error;
    EXPECT_TRUE(readRecord(record, cycles, error)) << error;
    if (cycles.empty()) return "no record";
    std::size_t settled = cycles.size();
    while (settled > 1 && cycles[settled - 2].best == cycles.back().best) --settled;
    return std::to_string(cycles.size()) + " cycles of " + std::to_string(cycles[0].count) +
           " individuals; the best E is " + std::to_string(cycles.back().best) + " from cycle " +
           std::to_string(settled) + " on";
}

// The sweep's summary of the point the README quotes, as `gasort-lab sweep` and `summary`
// give it; a point of 200 runs takes a fraction of a second, the whole grid too long here.
const std::vector<Vary> kQuotedPoint = {{"force", {"1.2"}}, {"intensity", {"200"}}};

std::string quotedPointSummary(const fs::path& script) {
    std::vector<SweepPoint> points;
    EXPECT_EQ(buildSweep(test::readFile(script), kQuotedPoint, '.', points), "");
    const auto rows = runSweep(points, 1, 200, defaultJobs(), '.');
    std::istringstream table(sweepTable(kQuotedPoint, rows));
    TableReader reader(table, "sweep");
    const std::string summary = summaryTable(reader.names(), summarize(reader));
    return summary.substr(summary.find('\n') + 1);
}

std::string sweepState(const fs::path& script) {
    std::istringstream row(quotedPointSummary(script));
    std::vector<std::string> fields;
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    if (fields.size() < 5) return "no summary";
    const long percent = std::lround(std::stod(fields[4]) * 100);
    return std::to_string(percent) + " % of the " + fields[2] + " runs at force " + fields[0] +
           " and intensity " + fields[1] + " reach 0";
}

struct Picture {
    const char* name;    // in docs/
    const char* script;  // from the top of the repository
    std::string (*state)(const fs::path& script);
};

void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

// Record files are written into the current folder.
class DocsScripts : public testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        fs::current_path(scratch.path);
    }
    void TearDown() override { fs::current_path(previous); }
    fs::path previous;
    test::ScratchDir scratch;
};

class DocsPictures : public DocsScripts, public testing::WithParamInterface<Picture> {};

TEST_P(DocsPictures, CaptionSaysWhatTheScriptShows) {
    const Picture& picture = GetParam();
    const std::string state = picture.state(kRepository / picture.script);
    const std::string caption = captionUnder(picture.name);
    EXPECT_NE(caption.find(std::string("`") + picture.script + "`"), std::string::npos)
        << "the caption under docs/" << picture.name << " names no script " << picture.script
        << ":\n"
        << caption;
    EXPECT_NE(caption.find(state), std::string::npos)
        << picture.script << " now gives: " << state << "\nmake docs makes docs/" << picture.name
        << " again; then say what it shows in the caption under it in the README:\n"
        << caption;
}

INSTANTIATE_TEST_SUITE_P(
    Readme, DocsPictures,
    testing::Values(Picture{"window.png", "docs/window.script", windowState},
                    Picture{"web.png", "docs/web.script", chartState},
                    Picture{"web-phone.png", "docs/window.script", windowState},
                    Picture{"chart.png", "examples/long-roulette.script", chartState},
                    Picture{"sweep.png", "examples/force-intensity.script", sweepState}),
    [](const testing::TestParamInfo<Picture>& info) {
        std::string name = fs::path(info.param.name).stem().string();
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(DocsScripts, SweepSummaryInDocsIsTheSweepsOwn) {
    const std::string row = quotedPointSummary(kRepository / "examples/force-intensity.script");
    const std::string table = test::readFile(kRepository / "docs" / "sweep-summary.csv");
    EXPECT_NE(("\n" + table).find("\n" + row), std::string::npos)
        << "docs/sweep-summary.csv lacks\n"
        << row << "make docs makes it again";
}

}  // namespace
}  // namespace gasort
