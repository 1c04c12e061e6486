// What the sweep charts write, read from their SVG: the labels, the legend, the runs per
// point, and that large grids neither over-print nor take long.
#include "lab/charts/sweep_chart.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <chrono>

#include "lab/charts/chart_paint.h"

namespace gasort {
namespace {

std::string svgOf(const std::vector<std::string>& names, const std::vector<PointSummary>& points) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(kChartWidth, kChartHeight));
    paintSweepChart(svg, names, points, "t");
    return bytes.toStdString();
}

// The texts the SVG draws, in order.
std::vector<std::string> textsOf(const std::string& svg) {
    std::vector<std::string> texts;
    const QRegularExpression text(">([^<>]+)</text>");
    for (auto match = text.globalMatch(QString::fromStdString(svg)); match.hasNext();) {
        texts.push_back(match.next().captured(1).trimmed().toStdString());
    }
    return texts;
}

std::size_t countOf(const std::vector<std::string>& texts, const std::string& text) {
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

PointSummary point(std::vector<std::string> values, std::size_t runs, std::size_t reached,
                   double median) {
    PointSummary s;
    s.point = std::move(values);
    s.runs = runs;
    s.reached = reached;
    s.share = double(reached) / double(runs);
    if (reached > 0) {
        s.firstQ1 = median - 2;
        s.firstMedian = median;
        s.firstQ3 = median + 3;
    }
    return s;
}

TEST(SweepChart, OneNameShowsItsValuesRunsAndAxes) {
    const auto texts = textsOf(svgOf(
        {"force"}, {point({"1.1"}, 5, 2, 30), point({"1.2"}, 5, 4, 40), point({"1.3"}, 5, 0, 0)}));
    for (const char* label :
         {"1.1", "1.2", "1.3", "force   (5 runs per point)", "median first cycle at 0 (right axis)",
          "first to third quartile (right axis)", "share reaching 0"}) {
        EXPECT_EQ(countOf(texts, label), 1u) << label;
    }
    // The right axis reaches the largest third quartile, 43, in steps of 10.
    EXPECT_EQ(countOf(texts, "50"), 1u);
    EXPECT_EQ(countOf(texts, "60"), 0u);
    EXPECT_EQ(countOf(texts, "0.8"), 1u);  // the share axis, 0 to 1 by 0.2
}

TEST(SweepChart, TenThousandValuesDrawQuicklyWithLabelsApart) {
    std::vector<PointSummary> points;
    for (int v = 1; v <= 10000; ++v) points.push_back(point({std::to_string(v)}, 3, 1, v % 50));
    const auto start = std::chrono::steady_clock::now();
    const auto texts = textsOf(svgOf({"n"}, points));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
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
    std::vector<PointSummary> points;
    for (int a = 0; a < 41; ++a) {
        for (int b = 0; b < 30; ++b) {
            points.push_back(point({std::to_string(a), std::to_string(b)}, 7, 3, 20 + a));
        }
    }
    const auto texts = textsOf(svgOf({"a", "b"}, points));
    EXPECT_EQ(countOf(texts, "0.43"), 0u);  // a share in a 7-pixel cell would over-print
    EXPECT_EQ(countOf(texts, "7 runs per point"), 1u);
    // The colour scale of the medians names its ends, 20 and 60 (no value is 60).
    EXPECT_EQ(countOf(texts, "60"), 1u);
    // Of the 30 values upwards, about every other has room for its label, in each grid.
    std::size_t upLabels = 0;
    for (int b = 0; b < 30; ++b) upLabels += countOf(texts, std::to_string(b));
    EXPECT_LT(upLabels, 2u * 30u);
    const auto small =
        textsOf(svgOf({"a", "b"}, {point({"1", "1"}, 7, 3, 20.5), point({"2", "1"}, 7, 0, 0)}));
    EXPECT_EQ(countOf(small, "0.43"), 1u);
    EXPECT_EQ(countOf(small, "none"), 1u);
}

}  // namespace
}  // namespace gasort
