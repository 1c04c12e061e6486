// What the sweep charts write, read from their SVG: the labels, the legend, the runs per
// point, and that large grids neither over-print nor take long.
#include "chart/sweep_chart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace gasort {
namespace {

// The texts the SVG draws, in order.
std::vector<std::string> textsOf(const std::string& svg) {
    std::vector<std::string> texts;
    for (std::size_t end = svg.find("</text>"); end != std::string::npos;
         end = svg.find("</text>", end + 1)) {
        const std::size_t start = svg.rfind('>', end) + 1;
        texts.push_back(svg.substr(start, end - start));
    }
    return texts;
}

std::size_t countOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

SweepChartPoint point(std::size_t column, std::size_t row, std::size_t runs, std::size_t reached,
                      double median) {
    SweepChartPoint s;
    s.column = column;
    s.row = row;
    s.runs = runs;
    s.reached = reached;
    if (reached > 0) {
        s.firstQ1 = median - 2;
        s.firstMedian = median;
        s.firstQ3 = median + 3;
    }
    return s;
}

SweepChartAxis axis(const std::string& name, int from, int to) {
    SweepChartAxis a{name, {}, {}};
    for (int v = from; v <= to; ++v) {
        a.values.push_back(std::to_string(v));
        a.numbers.push_back(v);
    }
    return a;
}

TEST(SweepChart, OneNameShowsItsValuesRunsAndAxes) {
    const SweepChartData data{{{"force", {"1.1", "1.2", "1.3"}, {1.1, 1.2, 1.3}}},
                              {point(0, 0, 5, 2, 30), point(1, 0, 5, 4, 40), point(2, 0, 5, 0, 0)}};
    const std::string svg = sweepChartSvg(data, "t");
    const auto texts = textsOf(svg);
    for (const char* label :
         {"1.1", "1.2", "1.3", "force   (5 runs per point)", "median first cycle at 0 (right axis)",
          "first to third quartile (right axis)", "share reaching 0"}) {
        EXPECT_EQ(countOf(texts, label), 1u) << label;
    }
    // The right axis reaches the largest third quartile, 43, in steps of 10.
    EXPECT_EQ(countOf(texts, "50"), 1u);
    EXPECT_EQ(countOf(texts, "60"), 0u);
    EXPECT_EQ(countOf(texts, "0.8"), 1u);  // the share axis, 0 to 1 by 0.2
    // The shares 0.4, 0.8 and 0 at the numbers' places (1.2 halfway), through the points.
    EXPECT_NE(svg.find("d=\"M100 282L445 134M445 134L790 430\""), std::string::npos);
    // The quartiles' band along the third quartiles, 33 and 43 (the right axis reaching 50),
    // and back along the first, 38 and 28.
    EXPECT_NE(svg.find("fill-opacity=\"0.235\" d=\"M100 185.8L445 111.8L445 148.8L100 222.8Z\""),
              std::string::npos);
}

// How fast it draws is the benchmark's to say; here, that the labels stay apart.
TEST(SweepChart, TenThousandValuesDrawWithLabelsApart) {
    SweepChartData data{{axis("n", 1, 10000)}, {}};
    for (std::size_t v = 0; v < 10000; ++v) data.points.push_back(point(v, 0, 3, 1, (v + 1) % 50));
    const auto texts = textsOf(sweepChartSvg(data, "t"));
    // Labels of up to five digits, each at least its width apart: at most a few dozen.
    std::size_t labels = 0;
    for (const std::string& text : texts) {
        labels += !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
                          std::stoi(text) > 100
                      ? 1
                      : 0;
    }
    EXPECT_GT(labels, 10u);
    EXPECT_LT(labels, 40u);
    EXPECT_EQ(countOf(texts, "1"), 2u);  // the first value always has its label; the share axis
}

TEST(SweepChart, LargeGridsDropTextsThatDoNotFitAndShowColourScales) {
    SweepChartData data{{axis("a", 0, 40), axis("b", 0, 29)}, {}};
    for (std::size_t a = 0; a < 41; ++a) {
        for (std::size_t b = 0; b < 30; ++b) data.points.push_back(point(a, b, 7, 3, 20 + a));
    }
    const auto texts = textsOf(sweepChartSvg(data, "t"));
    EXPECT_EQ(countOf(texts, "0.43"), 0u);  // a share in a 7-pixel cell would over-print
    EXPECT_EQ(countOf(texts, "7 runs per point"), 1u);
    // The colour scale of the medians names its ends, 20 and 60 (no value is 60).
    EXPECT_EQ(countOf(texts, "60"), 1u);
    // Of the 30 values upwards, about every other has room for its label, in each grid.
    std::size_t upLabels = 0;
    for (int b = 0; b < 30; ++b) upLabels += countOf(texts, std::to_string(b));
    EXPECT_LT(upLabels, 2u * 30u);
    const SweepChartData small{{{"a", {"1", "2"}, {1, 2}}, {"b", {"1"}, {1}}},
                               {point(0, 0, 7, 3, 20.5), point(1, 0, 7, 0, 0)}};
    const std::string svg = sweepChartSvg(small, "t");
    const auto smallTexts = textsOf(svg);
    EXPECT_EQ(countOf(smallTexts, "0.43"), 1u);
    EXPECT_EQ(countOf(smallTexts, "none"), 1u);
    // The median and its runs on two lines, centred on the cell.
    EXPECT_NE(svg.find("<text x=\"602.5\" y=\"242.4\" text-anchor=\"middle\">20.5</text>\n"
                       "<text x=\"602.5\" y=\"255.2\" text-anchor=\"middle\">(3 runs)</text>"),
              std::string::npos);
}

TEST(SweepChart, SharesAreRoundedFromTheCounts) {
    // 1/8 is 0.125 exactly: half up, 0.13; 2/3 is 0.67; every run is 1 (as the top of the
    // colour scale).
    const SweepChartData data{{{"a", {"p", "q", "r"}, {}}, {"b", {"x"}, {}}},
                              {point(0, 0, 8, 1, 5), point(1, 0, 3, 2, 5), point(2, 0, 4, 4, 5)}};
    const auto texts = textsOf(sweepChartSvg(data, "t"));
    EXPECT_EQ(countOf(texts, "0.13"), 1u);
    EXPECT_EQ(countOf(texts, "0.67"), 1u);
    EXPECT_EQ(countOf(texts, "1"), 2u);
    EXPECT_EQ(countOf(texts, "3 to 8 runs per point"), 1u);
}

}  // namespace
}  // namespace gasort
