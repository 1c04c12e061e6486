#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/chart_font.h"
#include "chart/chart_scale.h"
#include "chart/svg_writer.h"

namespace gasort {

constexpr int kChartWidth = 900;
constexpr int kChartHeight = 500;

// A rectangle of the chart, by its edges.
struct Area {
    Tenths left, top, right, bottom;
    Tenths width() const { return right - left; }
    Tenths height() const { return bottom - top; }
    Tenths centreX() const { return (left + right) / 2; }
    Tenths centreY() const { return (top + bottom) / 2; }
};

// The plot of a chart with two value axes, leaving room for their labels and the legend.
constexpr Area kPlot{pixels(70), pixels(60), pixels(820), pixels(430)};

// The sizes of the chart's text, in pixels.
constexpr ChartFont kTitleFont{14}, kLabelFont{12}, kSmallFont{11};
// The opacity (of 255) of a band that shows a spread around a line: the line stays visible
// through it.
constexpr int kBandAlpha = 60;

// A vertical value axis from 0 up over the height of `plot`.
struct Axis {
    Scale scale;
    Area plot;
    // Where `value` lies. Values far beyond the axis (a NaN below it) lie at most a hundred
    // heights of the plot away, so that every place is a small exact number.
    Tenths y(double value) const;
    Tenths tickY(int tick) const;
};

// Starts a chart: the root element with its title and face, the white ground, the title
// across the top.
void beginChart(Svg& svg, std::string_view title);

// The plot's frame with the grid of `left`, and the ticks and labels of `left` on the left
// and of `right` (when given) on the right.
void drawAxes(Svg& svg, const Axis& left, const Axis* right);

// A caption along the left (turn -90) or the right (turn 90) edge, centred on (x, centreY).
void drawSideCaption(Svg& svg, Tenths x, Tenths centreY, int turn, std::string_view text);

// Text centred on a point, in the font size of the group it stands in.
void drawCentredText(Svg& svg, Tenths x, Tenths centreY, std::string_view text,
                     const ChartFont& font = kLabelFont);

struct LegendEntry {
    std::string_view text;
    Rgb colour;
    int alpha;  // 255: opaque
    bool area;  // a filled box rather than a line
    bool dashed;
};

// The legend in a row from (x, y), y being the middle of its line.
void drawLegend(Svg& svg, Tenths x, Tenths y, const std::vector<LegendEntry>& entries);

// The attributes of a line of `colour`, 2 pixels wide, dashed or not.
std::string lineStyle(Rgb colour, bool dashed);
// The attributes of an area filled with `colour` at `alpha`, not outlined.
std::string areaStyle(Rgb colour, int alpha);

}  // namespace gasort
