// The sweep of two varied names: two grids of coloured cells.
#include <algorithm>
#include <cmath>

#include "chart/sweep_parts.h"

namespace gasort {

namespace {

constexpr Rgb kShareLow{247, 252, 245}, kShareHigh{0, 109, 44};
constexpr Rgb kFirstLow{255, 255, 204}, kFirstHigh{177, 0, 38}, kNoneColour{235, 235, 235};

// The colour a share `t` (0 to 1) of the way from `from` to `to`.
Rgb between(Rgb from, Rgb to, double t) {
    t = std::clamp(t, 0.0, 1.0);  // a NaN stays NaN and is taken as 0 below
    if (std::isnan(t)) t = 0;
    const auto channel = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + std::llround(t * double(b - a)));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

// Whether a cell's text is better white than black: a dark fill (its lightness, the mean of
// its largest and least channel, below 0.45).
bool dark(Rgb c) {
    const int most = std::max({c.red, c.green, c.blue}), least = std::min({c.red, c.green, c.blue});
    return (most + least) * 100 < 45 * 510;
}

// The least and the largest median first cycle of the points, for the colour scale.
struct FirstRange {
    double least = 0, largest = 1;
    bool any = false;
};

FirstRange firstRange(const std::vector<SweepChartPoint>& points) {
    FirstRange range;
    for (const SweepChartPoint& s : points) {
        if (!s.firstMedian) continue;
        range.least = range.any ? std::min(range.least, *s.firstMedian) : *s.firstMedian;
        range.largest = range.any ? std::max(range.largest, *s.firstMedian) : *s.firstMedian;
        range.any = true;
    }
    return range;
}

Rgb cellColour(const SweepChartPoint& s, bool shares, const FirstRange& range) {
    if (shares) return between(kShareLow, kShareHigh, shareOf(s));
    if (!s.firstMedian) return kNoneColour;
    const double t = range.largest > range.least
                         ? (*s.firstMedian - range.least) / (range.largest - range.least)
                         : 0;
    return between(kFirstLow, kFirstHigh, t);
}

// The texts of a cell, longest first, each a list of lines: the first that fits is drawn.
std::vector<std::vector<std::string>> cellTexts(const SweepChartPoint& s, bool shares) {
    if (shares) return {{shareText(s)}};
    if (!s.firstMedian) return {{"none"}};
    // How many runs the median stands on, as a few runs make a shaky median.
    std::string runs = "(";
    appendInteger(runs, static_cast<std::int64_t>(s.reached));
    runs += " runs)";
    const std::string median = tenthsText(*s.firstMedian);
    return {{median, runs}, {median}};
}

// The cells of a grid: the edges between its columns and between its rows (upwards).
struct Cells {
    Area area;
    std::size_t columns, rows;
    Tenths x(std::size_t column) const {
        return area.left + rounded(Tenths(column) * area.width(), Tenths(columns));
    }
    Tenths y(std::size_t row) const {
        return area.bottom - rounded(Tenths(row) * area.height(), Tenths(rows));
    }
    static Tenths rounded(Tenths a, Tenths b) { return (2 * a + b) / (2 * b); }
};

// Text of one or more lines centred on a point.
void drawLines(Svg& svg, Tenths x, Tenths centreY, const std::vector<std::string>& lines,
               std::string_view attributes) {
    const Tenths height = kSmallFont.lineHeight(), below = kSmallFont.baselineBelowMiddle();
    const auto k = static_cast<Tenths>(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Tenths offset = (2 * Tenths(i) - (k - 1)) * height / 2;
        svg.text(x, centreY + offset + below, "middle", lines[i], attributes);
    }
}

// Each point's cell, coloured, with the longest of its texts that fits.
void drawCells(Svg& svg, const Cells& cells, const std::vector<SweepChartPoint>& points,
               bool shares, const FirstRange& range) {
    for (const SweepChartPoint& s : points) {
        const Tenths left = cells.x(s.column), right = cells.x(s.column + 1);
        const Tenths top = cells.y(s.row + 1), bottom = cells.y(s.row);
        const Rgb fill = cellColour(s, shares, range);
        std::string style;
        Svg(style).colourAttribute("fill", fill);
        svg.rect(left, top, right - left, bottom - top, style + " stroke=\"#ffffff\"");
        for (const std::vector<std::string>& lines : cellTexts(s, shares)) {
            Tenths widest = 0;
            for (const std::string& line : lines) widest = std::max(widest, kSmallFont.width(line));
            const Tenths high = Tenths(lines.size()) * kSmallFont.lineHeight();
            if (widest + pixels(4) <= right - left && high + pixels(2) <= bottom - top) {
                drawLines(svg, (left + right) / 2, (top + bottom) / 2, lines,
                          dark(fill) ? " fill=\"#ffffff\"" : "");
                break;
            }
        }
    }
}

// The values along the bottom and up the left side, as many as fit.
void drawGridLabels(Svg& svg, const Cells& cells, const SweepChartData& data) {
    const std::vector<std::string>& across = data.axes[0].values;
    const std::vector<std::string>& up = data.axes[1].values;
    std::vector<Tenths> centres, widths;
    for (std::size_t c = 0; c < across.size(); ++c) {
        centres.push_back((cells.x(c) + cells.x(c + 1)) / 2);
        widths.push_back(kSmallFont.width(across[c]));
    }
    for (const std::size_t c : labelsThatFit(centres, widths, pixels(6))) {
        drawCentredText(svg, centres[c], cells.area.bottom + pixels(12), across[c], kSmallFont);
    }
    // Upwards the labels stand on top of each other: their "widths" are the line height.
    centres.clear();
    for (std::size_t r = 0; r < up.size(); ++r) {
        centres.push_back(cells.area.bottom - (cells.y(r) + cells.y(r + 1)) / 2);
    }
    const std::vector<Tenths> heights(up.size(), kSmallFont.lineHeight());
    for (const std::size_t r : labelsThatFit(centres, heights, pixels(2))) {
        svg.text(cells.area.left - pixels(4),
                 cells.area.bottom - centres[r] + kSmallFont.baselineBelowMiddle(), "end", up[r]);
    }
}

// The colour scale beside a grid: a bar from `low` at the bottom to `high` at the top, with
// the values at both ends.
void drawColourScale(Svg& svg, const Area& bar, std::string_view id, Rgb low, Rgb high,
                     const std::string& lowText, const std::string& highText) {
    svg.raw("<defs><linearGradient id=\"");
    svg.raw(id);
    svg.raw("\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"0\"");
    svg.attribute("y1", bar.bottom);
    svg.attribute("y2", bar.top);
    svg.raw("><stop offset=\"0\"");
    svg.colourAttribute("stop-color", low);
    svg.raw("/><stop offset=\"1\"");
    svg.colourAttribute("stop-color", high);
    svg.raw("/></linearGradient></defs>\n");
    svg.rect(bar.left, bar.top, bar.width(), bar.height(),
             " fill=\"url(#" + std::string(id) + ")\" stroke=\"#a0a0a0\"");
    const Tenths below = kSmallFont.baselineBelowMiddle();
    svg.text(bar.right + pixels(3), bar.top + below, "start", highText);
    svg.text(bar.right + pixels(3), bar.bottom + below, "start", lowText);
}

// One grid of cells: the first name's values across, the second's upwards.
void drawGrid(Svg& svg, const Area& area, std::string_view caption, const SweepChartData& data,
              const std::vector<SweepChartPoint>& points, bool shares) {
    const Cells cells{area, data.axes[0].values.size(), data.axes[1].values.size()};
    const FirstRange range = shares ? FirstRange{} : firstRange(points);
    svg.openGroup(" font-size=\"11\"");
    drawCells(svg, cells, points, shares, range);
    drawGridLabels(svg, cells, data);
    const Area bar{area.right + pixels(8), area.top, area.right + pixels(18), area.bottom};
    if (shares) {
        drawColourScale(svg, bar, "gasort-share-scale", kShareLow, kShareHigh, "0", "1");
    } else if (range.any) {
        drawColourScale(svg, bar, "gasort-first-scale", kFirstLow, kFirstHigh,
                        tenthsText(range.least), tenthsText(range.largest));
    }
    svg.closeGroup();
    drawCentredText(svg, area.centreX(), area.bottom + pixels(31), data.axes[0].name);
    drawSideCaption(svg, area.left - pixels(60), area.centreY(), -90, data.axes[1].name);
    drawCentredText(svg, area.centreX(), area.top - pixels(15), caption);
}

}  // namespace

void drawSweepGrids(Svg& svg, const SweepChartData& data) {
    std::vector<SweepChartPoint> points;
    for (const SweepChartPoint& s : data.points) {
        if (s.column < data.axes[0].values.size() && s.row < data.axes[1].values.size()) {
            points.push_back(s);
        }
    }
    drawGrid(svg, {pixels(80), pixels(70), pixels(390), pixels(420)},
             "share of runs reaching E = 0", data, points, true);
    drawGrid(svg, {pixels(525), pixels(70), pixels(835), pixels(420)},
             "median first cycle at E = 0 (grey: none reached 0)", data, points, false);
    drawCentredText(svg, pixels(kChartWidth) / 2, pixels(485), runsPerPoint(points));
}

}  // namespace gasort
