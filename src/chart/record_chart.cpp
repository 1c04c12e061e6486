#include "chart/record_chart.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_frame.h"
#include "chart/plot_clip.h"
#include "chart/record_series.h"

namespace gasort {

namespace {

constexpr Rgb kMeanColour{70, 130, 180}, kBestColour{200, 40, 40}, kCountColour{60, 150, 60};

// The standard deviation; a variance below 0 (only a file edited by hand has one) counts as 0.
double deviation(const CycleRecord& c) { return c.variance > 0 ? std::sqrt(c.variance) : 0.0; }
double upper(const CycleRecord& c) { return c.mean + deviation(c); }
double lower(const CycleRecord& c) { return std::max(0.0, c.mean - deviation(c)); }

// The axes, the cycles' ticks along the bottom and the captions.
void drawFrame(Svg& svg, const Axis& left, const Axis& right, const RecordSeries& series,
               std::size_t n) {
    drawAxes(svg, left, &right);
    // At most about ten ticks of a whole number of cycles.
    const auto cycleStep = static_cast<std::size_t>(
        std::max<std::int64_t>(tickStep(double(std::max<std::size_t>(n, 2) - 1), 10), 10) / 10);
    if (n > 0) {
        svg.beginPath(" fill=\"none\" stroke=\"#000000\"");
        for (std::size_t c = 0; c < n; c += cycleStep) {
            svg.moveTo({series.x(c), kPlot.bottom});
            svg.lineTo({series.x(c), kPlot.bottom + pixels(4)});
        }
        svg.endPath();
        for (std::size_t c = 0; c < n; c += cycleStep) {
            std::string label;
            appendInteger(label, static_cast<std::int64_t>(c + 1));
            drawCentredText(svg, series.x(c), kPlot.bottom + pixels(14), label);
        }
    }
    drawCentredText(svg, kPlot.centreX(), kPlot.bottom + pixels(33), "cycle (record line)");
    drawSideCaption(svg, pixels(16), kPlot.centreY(), -90, "penalty E");
    drawSideCaption(svg, pixels(kChartWidth - 14), kPlot.centreY(), 90, "best count");
}

void appendLines(Svg& svg, const std::vector<std::vector<Point>>& pieces) {
    for (const std::vector<Point>& piece : pieces) {
        svg.moveTo(piece.front());
        for (std::size_t i = 1; i < piece.size(); ++i) svg.lineTo(piece[i]);
    }
}

// The band of one standard deviation around the mean.
void drawBand(Svg& svg, std::span<const CycleRecord> cycles, const Axis& left,
              const RecordSeries& series) {
    const std::string style = areaStyle(kMeanColour, kBandAlpha);
    std::vector<Point> band =
        series.points([&](std::size_t i) { return left.y(upper(cycles[i])); }, false, true);
    const std::vector<Point> bottom =
        series.points([&](std::size_t i) { return left.y(lower(cycles[i])); }, true, false);
    if (cycles.size() == 1) {  // a band one cycle wide has no width; show it as a bar
        const Tenths top = std::max(band[0].y, kPlot.top);
        const Tenths foot = std::min(bottom[0].y, kPlot.bottom);
        if (foot > top) svg.rect(band[0].x - pixels(4), top, pixels(8), foot - top, style);
        return;
    }
    band.insert(band.end(), bottom.rbegin(), bottom.rend());
    const std::vector<Point> area = clipArea(band, kPlot.top, kPlot.bottom);
    if (area.size() < 3) return;
    svg.beginPath(style);
    svg.moveTo(area.front());
    for (std::size_t i = 1; i < area.size(); ++i) svg.lineTo(area[i]);
    svg.closePath();
    svg.endPath();
}

// Per pixel column a stroke from its lowest to its highest point, and where two neighbouring
// columns do not overlap, a stroke between their nearest ends.
std::vector<std::vector<Point>> columnStrokes(const std::vector<Point>& lowHigh) {
    std::vector<std::vector<Point>> strokes;
    for (std::size_t c = 0; c + 1 < lowHigh.size(); c += 2) {
        const Point low = lowHigh[c], high = lowHigh[c + 1];
        strokes.push_back({low, high});
        if (c + 3 >= lowHigh.size()) continue;
        const Point nextLow = lowHigh[c + 2], nextHigh = lowHigh[c + 3];
        if (nextHigh.y > low.y) strokes.push_back({low, nextHigh});
        if (nextLow.y < high.y) strokes.push_back({high, nextLow});
    }
    return strokes;
}

// The line of one value of every cycle against `axis`.
template <typename Value>
void drawLine(Svg& svg, std::span<const CycleRecord> cycles, const RecordSeries& series, Rgb colour,
              bool dashed, Value value, const Axis& axis) {
    const auto y = [&](std::size_t i) { return axis.y(value(cycles[i])); };
    const std::vector<Point> points = series.points(y, true, true);
    std::vector<std::vector<Point>> pieces;
    if (!series.thinned()) {
        pieces = clipLine(points, kPlot.top, kPlot.bottom);
    } else {
        for (const std::vector<Point>& stroke : columnStrokes(points)) {
            for (auto& piece : clipLine(stroke, kPlot.top, kPlot.bottom)) {
                pieces.push_back(std::move(piece));
            }
        }
    }
    const std::string style = lineStyle(colour, dashed);
    if (!pieces.empty()) {
        svg.beginPath(style);
        appendLines(svg, pieces);
        svg.endPath();
    }
    // A single cycle is a point, which a line does not show.
    if (cycles.size() == 1 && points[0].y >= kPlot.top && points[0].y <= kPlot.bottom) {
        std::string dot = areaStyle(colour, 255);
        Svg(dot).colourAttribute("stroke", colour);
        svg.openGroup(dot + " stroke-width=\"2\"");
        svg.circle(points[0], 35);
        svg.closeGroup();
    }
}

}  // namespace

void writeRecordChartSvg(std::string& out, std::span<const CycleRecord> cycles,
                         std::string_view title) {
    out.clear();
    // About what a chart takes: the frame, and a few points per cycle or pixel column. Never
    // asked smaller: some libraries take a smaller reservation as a wish to shrink.
    const std::size_t expected = 6000 + 80 * std::min<std::size_t>(cycles.size(), 760);
    if (out.capacity() < expected) out.reserve(expected);
    Svg svg(out);
    beginChart(svg, title);
    double largest = 0;
    std::int32_t largestCount = 1;
    for (const CycleRecord& c : cycles) {
        largest = std::max({largest, upper(c), double(c.best)});
        largestCount = std::max(largestCount, c.bestCount);
    }
    const Axis left{scaleFor(largest, false), kPlot};
    const Axis right{scaleFor(largestCount, true), kPlot};
    const RecordSeries series(cycles.size(), kPlot.left, kPlot.right);
    drawFrame(svg, left, right, series, cycles.size());
    if (cycles.empty()) {
        drawCentredText(svg, kPlot.centreX(), kPlot.centreY(), "no record lines yet");
    } else {
        drawBand(svg, cycles, left, series);
        const auto mean = [](const CycleRecord& c) { return c.mean; };
        const auto best = [](const CycleRecord& c) { return double(c.best); };
        const auto count = [](const CycleRecord& c) { return double(c.bestCount); };
        drawLine(svg, cycles, series, kMeanColour, false, mean, left);
        drawLine(svg, cycles, series, kBestColour, false, best, left);
        drawLine(svg, cycles, series, kCountColour, true, count, right);
    }
    drawLegend(svg, kPlot.left, pixels(40),
               {{"best E", kBestColour, 255, false, false},
                {"mean", kMeanColour, 255, false, false},
                {"mean +/- standard deviation", kMeanColour, kBandAlpha, true, false},
                {"best count (right axis)", kCountColour, 255, false, true}});
    svg.end();
}

std::string recordChartSvg(std::span<const CycleRecord> cycles, std::string_view title) {
    std::string out;
    writeRecordChartSvg(out, cycles, title);
    return out;
}

}  // namespace gasort
