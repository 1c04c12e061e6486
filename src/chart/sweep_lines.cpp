// The sweep of one varied name: lines against its values.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "chart/sweep_parts.h"

namespace gasort {

namespace {

constexpr Rgb kShareColour{200, 40, 40}, kFirstColour{70, 130, 180};
// Dots closer than this would merge into a bar; the line alone shows the values then.
constexpr Tenths kLeastDotSpacing = pixels(8);
constexpr Tenths kInset = pixels(30);

// The places of the values along the plot's width: by number when all are numbers, else
// evenly.
std::vector<Tenths> places(const SweepChartAxis& axis) {
    const std::size_t n = axis.values.size();
    const std::vector<double>& numbers = axis.numbers;
    const bool numeric = numbers.size() == n && n > 1 && numbers.back() > numbers.front();
    const Tenths left = kPlot.left + kInset, width = kPlot.width() - 2 * kInset;
    std::vector<Tenths> xs;
    for (std::size_t i = 0; i < n; ++i) {
        if (n == 1) {
            xs.push_back(kPlot.centreX());
        } else if (numeric) {
            // One difference, one quotient and one product, each rounded once.
            const double share =
                (numbers[i] - numbers.front()) / (numbers.back() - numbers.front());
            xs.push_back(left + std::llround(std::clamp(share, 0.0, 1.0) * double(width)));
        } else {
            const auto span = static_cast<Tenths>(n - 1);
            xs.push_back(left + (2 * static_cast<Tenths>(i) * width + span) / (2 * span));
        }
    }
    return xs;
}

// The values' labels below the plot, as many as fit side by side.
void drawValueLabels(Svg& svg, const std::vector<std::string>& values,
                     const std::vector<Tenths>& xs) {
    std::vector<Tenths> widths;
    for (const std::string& v : values) widths.push_back(kLabelFont.width(v));
    const std::vector<std::size_t> shown = labelsThatFit(xs, widths, pixels(8));
    svg.beginPath(" fill=\"none\" stroke=\"#000000\"");
    for (const std::size_t i : shown) {
        svg.moveTo({xs[i], kPlot.bottom});
        svg.lineTo({xs[i], kPlot.bottom + pixels(4)});
    }
    svg.endPath();
    for (const std::size_t i : shown) {
        drawCentredText(svg, xs[i], kPlot.bottom + pixels(14), values[i]);
    }
}

// One point per pixel column: the highest on the screen (`top`) or the lowest of the points
// in it, so that a band over 10,000 values has no more corners than the plot has columns.
std::vector<Point> columnEnvelope(const std::vector<Point>& points, bool top) {
    std::vector<Point> out;
    for (const Point& point : points) {
        if (!out.empty() && out.back().x / 10 == point.x / 10) {
            out.back().y = top ? std::min(out.back().y, point.y) : std::max(out.back().y, point.y);
        } else {
            out.push_back(point);
        }
    }
    return out;
}

// A line through the points, at most two strokes per pixel column: from the column's lowest
// to its highest point, and from its last point to the next column's first.
void appendColumnStrokes(Svg& svg, const std::vector<Point>& points) {
    struct Column {
        Tenths x, first, last, least, most;
    };
    std::vector<Column> columns;
    for (const Point& p : points) {
        if (!columns.empty() && columns.back().x / 10 == p.x / 10) {
            Column& c = columns.back();
            c.last = p.y;
            c.least = std::min(c.least, p.y);
            c.most = std::max(c.most, p.y);
        } else {
            columns.push_back({p.x, p.y, p.y, p.y, p.y});
        }
    }
    for (std::size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].most > columns[c].least) {
            svg.moveTo({columns[c].x, columns[c].least});
            svg.lineTo({columns[c].x, columns[c].most});
        }
        if (c + 1 < columns.size()) {
            svg.moveTo({columns[c].x, columns[c].last});
            svg.lineTo({columns[c + 1].x, columns[c + 1].first});
        }
    }
}

void drawSeries(Svg& svg, Rgb colour, const std::vector<Point>& through, bool dots) {
    if (through.size() > 1) {
        svg.beginPath(lineStyle(colour, false));
        appendColumnStrokes(svg, through);
        svg.endPath();
    }
    if (!dots || through.empty()) return;
    std::string dot = areaStyle(colour, 255);
    Svg(dot).colourAttribute("stroke", colour);
    svg.openGroup(dot + " stroke-width=\"2\"");
    for (const Point& p : through) svg.circle(p, 35);
    svg.closeGroup();
}

}  // namespace

void drawSweepLines(Svg& svg, const SweepChartData& data) {
    const SweepChartAxis& axis = data.axes[0];
    const std::vector<Tenths> xs = places(axis);
    std::vector<SweepChartPoint> points;
    double largest = 1;
    for (const SweepChartPoint& s : data.points) {
        if (s.column >= xs.size()) continue;
        points.push_back(s);
        if (s.firstQ3) largest = std::max(largest, *s.firstQ3);
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const auto& a, const auto& b) { return a.column < b.column; });
    const Axis share{Scale{10, 2}, kPlot};
    const Axis first{scaleFor(largest, true), kPlot};
    drawAxes(svg, share, &first);
    drawValueLabels(svg, axis.values, xs);
    drawCentredText(svg, kPlot.centreX(), kPlot.bottom + pixels(33),
                    axis.name + "   (" + runsPerPoint(points) + ")");
    drawSideCaption(svg, pixels(16), kPlot.centreY(), -90, "share of runs reaching E = 0");
    drawSideCaption(svg, pixels(kChartWidth - 14), kPlot.centreY(), 90, "first cycle at E = 0");

    // The band and the median line run through the points where some run reached 0.
    std::vector<Point> upper, middle, lower, shares;
    for (const SweepChartPoint& s : points) {
        const Tenths x = xs[s.column];
        shares.push_back({x, share.y(shareOf(s))});
        if (!s.firstMedian || !s.firstQ1 || !s.firstQ3) continue;
        upper.push_back({x, first.y(*s.firstQ3)});
        middle.push_back({x, first.y(*s.firstMedian)});
        lower.push_back({x, first.y(*s.firstQ1)});
    }
    std::vector<Point> band = columnEnvelope(upper, true);
    const std::vector<Point> bottom = columnEnvelope(lower, false);
    band.insert(band.end(), bottom.rbegin(), bottom.rend());
    if (band.size() >= 3) {
        svg.beginPath(areaStyle(kFirstColour, kBandAlpha));
        svg.moveTo(band.front());
        for (std::size_t i = 1; i < band.size(); ++i) svg.lineTo(band[i]);
        svg.closePath();
        svg.endPath();
    }
    Tenths spacing = kPlot.width();
    for (std::size_t i = 1; i < xs.size(); ++i) spacing = std::min(spacing, xs[i] - xs[i - 1]);
    const bool dots = spacing >= kLeastDotSpacing;
    drawSeries(svg, kFirstColour, middle, dots);
    drawSeries(svg, kShareColour, shares, dots);

    drawLegend(svg, kPlot.left, pixels(40),
               {{"share reaching 0", kShareColour, 255, false, false},
                {"median first cycle at 0 (right axis)", kFirstColour, 255, false, false},
                {"first to third quartile (right axis)", kFirstColour, kBandAlpha, true, false}});
}

}  // namespace gasort
