// The record's chart, read from its SVG: a small record whole, and the parts where a chart goes
// wrong first (the band, the right axis, values beyond the plot, no cycle, one cycle, a long
// record, the record's own name).
#include "chart/record_chart.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scratch.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

CycleRecord cycle(std::int32_t best, double variance, double mean, std::int32_t bestCount) {
    return {best, variance, mean, 10, bestCount};
}

// The d of the first path drawn with `attributes`, or "(none)".
std::string pathWith(const std::string& svg, const std::string& attributes) {
    const std::string start = "<path" + attributes + " d=\"";
    const std::size_t at = svg.find(start);
    if (at == std::string::npos) return "(none)";
    const std::size_t from = at + start.size();
    return svg.substr(from, svg.find('"', from) - from);
}

const std::string kBand = " fill=\"#4682b4\" fill-opacity=\"0.235\"";
const std::string kBest = " fill=\"none\" stroke=\"#c82828\" stroke-width=\"2\"";
const std::string kMean = " fill=\"none\" stroke=\"#4682b4\" stroke-width=\"2\"";
const std::string kCount =
    " fill=\"none\" stroke=\"#3c963c\" stroke-width=\"2\" stroke-dasharray=\"8,4\"";

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

TEST(RecordChart, SmallRecordWhole) {
    // A mean whose band reaches below 0 (cut at 0), a band that narrows to nothing, a best
    // count that climbs to the whole population.
    const std::vector<CycleRecord> cycles = {cycle(12, 64, 20.5, 1), cycle(8, 100, 9, 3),
                                             cycle(5, 2.25, 6.25, 7), cycle(5, 0, 5, 10)};
    const std::string svg = recordChartSvg(cycles, "small.csv");
    EXPECT_EQ(svg, test::readFile(fs::path(GASORT_TEST_DATA) / "record_chart.svg"))
        << "the chart is now:\n"
        << svg;
}

TEST(RecordChart, TheDocumentStandsAloneAndInline) {
    const std::string svg =
        recordChartSvg(std::vector<CycleRecord>{cycle(3, 1, 4, 2)}, "a<b> & \"c\".csv");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"500\" "
                        "viewBox=\"0 0 900 500\" role=\"img\"",
                        0),
              0u);
    // The title is the first child, for screen readers; names are escaped everywhere.
    EXPECT_NE(svg.find(">\n<title>a&lt;b&gt; &amp; &quot;c&quot;.csv</title>\n"),
              std::string::npos);
    EXPECT_EQ(occurrences(svg, "a&lt;b&gt; &amp; &quot;c&quot;.csv"), 2u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(svg.find("<?xml"), std::string::npos);
}

TEST(RecordChart, BandRunsFromMeanPlusToMeanMinusDeviation) {
    // The axis reaches 12 (in steps of 2): the band from 12 to 8 on the left, 4 to 2 on the
    // right, each place 430 - value / 12 * 370.
    const std::vector<CycleRecord> cycles = {cycle(0, 4, 10, 1), cycle(0, 1, 3, 2)};
    const std::string svg = recordChartSvg(cycles, "band.csv");
    EXPECT_EQ(pathWith(svg, kBand), "M70 60L820 306.7L820 368.3L70 183.3Z");
    EXPECT_EQ(pathWith(svg, kMean), "M70 121.7L820 337.5");
    EXPECT_NE(svg.find("<text x=\"62\" y=\"64.2\" text-anchor=\"end\">12</text>"),
              std::string::npos);
}

TEST(RecordChart, BestCountStandsOnTheRightAxis) {
    // Counts up to 7: the right axis reaches 8 in whole steps of 2.
    const std::vector<CycleRecord> cycles = {cycle(5, 1, 6, 7), cycle(5, 1, 6, 1),
                                             cycle(5, 1, 6, 4)};
    const std::string svg = recordChartSvg(cycles, "count.csv");
    std::string labels;
    for (const char* tick : {"0", "2", "4", "6", "8"}) {
        const std::size_t at =
            svg.find(std::string(">") + tick + "</text>\n", svg.find("x=\"828\""));
        ASSERT_NE(at, std::string::npos) << tick;
        labels += svg.substr(svg.rfind("<text", at), at - svg.rfind("<text", at)) + "|";
    }
    EXPECT_EQ(labels,
              "<text x=\"828\" y=\"434.2\"|<text x=\"828\" y=\"341.7\"|<text x=\"828\" "
              "y=\"249.2\"|<text x=\"828\" y=\"156.7\"|<text x=\"828\" y=\"64.2\"|");
    EXPECT_EQ(occurrences(svg, "<text x=\"828\""), 5u);
    // 7 and 1 of 8 lie 323.75 and 46.25 above the foot, rounded half away from it.
    EXPECT_EQ(pathWith(svg, kCount), "M70 106.2L445 383.7L820 245");
}

TEST(RecordChart, ValuesBeyondThePlotAreCutAtItsEdge) {
    // A best E of -10 between two of 10 (a file edited by hand): the line leaves the plot at
    // its bottom edge and comes back, exactly where it crosses it.
    const std::vector<CycleRecord> cycles = {cycle(10, 0, 10, 1), cycle(-10, 0, 10, 1),
                                             cycle(10, 0, 10, 1)};
    const std::string svg = recordChartSvg(cycles, "cut.csv");
    EXPECT_EQ(pathWith(svg, kBest), "M70 60L257.5 430M632.5 430L820 60");
    // A value no axis holds is cut the same way and keeps the numbers small.
    const std::vector<CycleRecord> wild = {cycle(10, 0, 10, 1), cycle(10, 0, -1e300, 1)};
    EXPECT_EQ(pathWith(recordChartSvg(wild, "wild.csv"), kMean), "M70 60L77.4 430");
}

TEST(RecordChart, NoCycleGivesTheFrameAndANote) {
    const std::string svg = recordChartSvg({}, "new.csv");
    EXPECT_NE(svg.find(">no record lines yet</text>"), std::string::npos);
    EXPECT_EQ(pathWith(svg, kBand), "(none)");
    EXPECT_EQ(svg.find("y=\"448.2\""), std::string::npos);  // no cycle's label
    // The axes reach 1 (left) and 1 (right) and the legend is drawn.
    EXPECT_NE(svg.find(">0.2</text>"), std::string::npos);
    EXPECT_NE(svg.find(">best count (right axis)</text>"), std::string::npos);
}

TEST(RecordChart, OneCycleIsABarAndDots) {
    const std::string svg = recordChartSvg(std::vector<CycleRecord>{cycle(3, 1, 4, 2)}, "one.csv");
    // The band as a bar 8 wide around the middle, from 5 down to 3 of an axis that reaches 5.
    EXPECT_NE(svg.find("<rect x=\"441\" y=\"60\" width=\"8\" height=\"148\"" + kBand + "/>"),
              std::string::npos);
    EXPECT_EQ(occurrences(svg, "<circle cx=\"445\""), 3u);
    EXPECT_NE(svg.find("<circle cx=\"445\" cy=\"134\" r=\"3.5\"/>"), std::string::npos);  // mean
    EXPECT_EQ(occurrences(svg, "<path" + kMean), 1u);  // the legend's alone
}

TEST(RecordChart, LongRecordsAreDrawnAsEachColumnsExtremes) {
    // 100,000 cycles whose best E alternates between 0 and 20: each of the 751 pixel columns
    // holds both, a stroke from the foot of the axis to 20; nothing joins the columns.
    std::vector<CycleRecord> cycles;
    for (int i = 0; i < 100'000; ++i) cycles.push_back(cycle(i % 2 * 20, 4, 25, 1 + i % 7));
    const std::string svg = recordChartSvg(cycles, "long.csv");
    const std::string best = pathWith(svg, kBest);
    EXPECT_EQ(occurrences(best, "M"), 751u);
    EXPECT_EQ(best.rfind("M70 430L70 183.3M71 430L71 183.3M", 0), 0u) << best.substr(0, 40);
    EXPECT_LT(svg.size(), 200'000u);
    // The cycles' ticks every 10,000.
    EXPECT_NE(svg.find(">90001</text>"), std::string::npos);
}

TEST(RecordChart, ARecordCutShortChartsItsIntactLines) {
    const std::string whole = test::readFile(fs::path(GASORT_EXAMPLES) / "roulette.expected-csv");
    std::istringstream cut(whole + "3;12.5;4;0.8;20;2;1;5");
    std::vector<CycleRecord> cycles, intact;
    std::string error, warning;
    ASSERT_TRUE(readRecord(cut, cycles, error, &warning)) << error;
    EXPECT_NE(warning, "");
    std::istringstream in(whole);
    ASSERT_TRUE(readRecord(in, intact, error)) << error;
    EXPECT_EQ(recordChartSvg(cycles, "r.csv"), recordChartSvg(intact, "r.csv"));
}

TEST(RecordChart, ABufferIsReusedForEveryRedraw) {
    const std::vector<CycleRecord> cycles = {cycle(12, 64, 20.5, 1), cycle(8, 100, 9, 3)};
    std::string out = "something before";
    out.reserve(1 << 16);
    const char* buffer = out.data();
    writeRecordChartSvg(out, cycles, "r.csv");
    EXPECT_EQ(out, recordChartSvg(cycles, "r.csv"));
    EXPECT_EQ(out.data(), buffer);
}

// The examples' records chart to the committed SVGs, byte for byte, on every processor that
// runs this test (x86-64, arm64, WebAssembly).
TEST(RecordChart, ExamplesChartAsCommitted) {
    int charted = 0;
    for (const auto& entry : fs::directory_iterator(GASORT_EXAMPLES)) {
        if (entry.path().extension() != ".expected-svg") continue;
        const std::string name = entry.path().stem().string();
        std::ifstream in(fs::path(GASORT_EXAMPLES) / (name + ".expected-csv"), std::ios::binary);
        std::vector<CycleRecord> cycles;
        std::string error;
        ASSERT_TRUE(readRecord(in, cycles, error)) << name << ": " << error;
        EXPECT_EQ(recordChartSvg(cycles, name + ".csv"), test::readFile(entry.path())) << name;
        ++charted;
    }
    EXPECT_EQ(charted, 3);
}

}  // namespace
}  // namespace gasort
