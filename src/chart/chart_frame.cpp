/*
 * Draws the parts that every chart shares through an Svg writer: the root element with its face
 * and title, the plot's grid, frame, ticks and tick labels, rotated and centred captions and a
 * legend row, plus the attribute strings for lines and filled areas. Axis turns values and tick
 * numbers into heights in tenths of a pixel, measured up from the plot's bottom. beginChart calls
 * svg.begin, so it comes before any drawing. Elements are appended in call order, and later ones
 * paint over earlier ones.
 */
#include "chart/chart_frame.h"

#include <algorithm>
#include <cmath>

namespace gasort {

namespace {

constexpr Tenths kTickLength = pixels(4);

// The text of tick `tick` of `scale`: "0", "0.2", "1500".
std::string tickText(const Scale& scale, int tick) {
    std::string text;
    // tick * scale.step is in tenths of the value's unit: tick 3 with step 2 is 6 tenths, written
    // "0.6".
    appendTenths(text, tick * scale.step);
    return text;
}

}  // namespace

Tenths Axis::y(double value) const {
    // One division and one product, each rounded once: the same on every processor.
    double share = value / (static_cast<double>(scale.top) / 10);
    // Written negated so that a NaN, which fails every comparison, also takes -100 and lies a
    // hundred heights below the plot.
    if (!(share >= -100)) share = -100;
    if (share > 100) share = 100;
    return plot.bottom - std::llround(share * static_cast<double>(plot.height()));
}

Tenths Axis::tickY(int tick) const {
    const std::int64_t numerator = tick * scale.step * plot.height();
    // tick * step * height / top, rounded half up in integers: tick 1, step 2, top 10, height 3700
    // gives (14800 + 10) / 20 = 740 tenths above the bottom. Tick 0 lies on the bottom.
    return plot.bottom - (2 * numerator + scale.top) / (2 * scale.top);
}

void beginChart(Svg& svg, std::string_view title) {
    // Every element inherits these attributes; font-size 12 matches kLabelFont, and xml:space
    // keeps the spaces in labels.
    std::string root = " font-family=\"";
    root += kChartFontFamily;
    root += "\" font-size=\"12\" stroke-linecap=\"square\" stroke-linejoin=\"bevel\"";
    root += " xml:space=\"preserve\"";
    svg.begin(kChartWidth, kChartHeight, title, root);
    svg.rect(0, 0, pixels(kChartWidth), pixels(kChartHeight), " fill=\"#ffffff\"");
    // The baseline offset comes from kTitleFont, whose size matches the font-size 14 given here.
    svg.text(pixels(kChartWidth) / 2, pixels(22) + kTitleFont.baselineBelowMiddle(), "middle",
             title, " font-size=\"14\" font-weight=\"bold\"");
}

void drawAxes(Svg& svg, const Axis& left, const Axis* right) {
    const Area& plot = left.plot;
    // The light grid goes first so that the black frame and ticks drawn after it lie on top. Only
    // the left axis sets the grid.
    svg.beginPath(" fill=\"none\" stroke=\"#e1e1e1\"");
    for (int t = 0; t <= left.scale.ticks(); ++t) {
        svg.moveTo({plot.left, left.tickY(t)});
        svg.lineTo({plot.right, left.tickY(t)});
    }
    svg.endPath();
    svg.rect(plot.left, plot.top, plot.width(), plot.height(), " fill=\"none\" stroke=\"#000000\"");
    svg.beginPath(" fill=\"none\" stroke=\"#000000\"");
    for (int t = 0; t <= left.scale.ticks(); ++t) {
        svg.moveTo({plot.left - kTickLength, left.tickY(t)});
        svg.lineTo({plot.left, left.tickY(t)});
    }
    // The null check in the condition skips the right ticks when no right axis is given.
    for (int t = 0; right != nullptr && t <= right->scale.ticks(); ++t) {
        svg.moveTo({plot.right, right->tickY(t)});
        svg.lineTo({plot.right + kTickLength, right->tickY(t)});
    }
    svg.endPath();
    const Tenths below = kLabelFont.baselineBelowMiddle();
    for (int t = 0; t <= left.scale.ticks(); ++t) {
        svg.text(plot.left - pixels(8), left.tickY(t) + below, "end", tickText(left.scale, t));
    }
    for (int t = 0; right != nullptr && t <= right->scale.ticks(); ++t) {
        svg.text(plot.right + pixels(8), right->tickY(t) + below, "start",
                 tickText(right->scale, t));
    }
}

void drawSideCaption(Svg& svg, Tenths x, Tenths centreY, int turn, std::string_view text) {
    std::string turned = " transform=\"translate(";
    appendTenths(turned, x);
    turned += ',';
    appendTenths(turned, centreY);
    turned += ") rotate(";
    appendInteger(turned, turn);
    turned += ")\"";
    // The text stands at the origin of the turned frame, so the rotation turns it about (x,
    // centreY), and the baseline offset moves it along the turned vertical.
    svg.text(0, kLabelFont.baselineBelowMiddle(), "middle", text, turned);
}

void drawCentredText(Svg& svg, Tenths x, Tenths centreY, std::string_view text,
                     const ChartFont& font) {
    svg.text(x, centreY + font.baselineBelowMiddle(), "middle", text);
}

std::string lineStyle(Rgb colour, bool dashed) {
    std::string style;
    // The writer over `style` only appends the colour attribute in the writer's own format.
    Svg attributes(style);
    style += " fill=\"none\"";
    attributes.colourAttribute("stroke", colour);
    style += " stroke-width=\"2\"";
    if (dashed) style += " stroke-dasharray=\"8,4\"";
    return style;
}

std::string areaStyle(Rgb colour, int alpha) {
    std::string style;
    Svg attributes(style);
    attributes.colourAttribute("fill", colour);
    // At 255 the attribute is left out, and the fill is opaque.
    if (alpha < 255) {
        style += " fill-opacity=\"";
        appendAlpha(style, alpha);
        style += '"';
    }
    return style;
}

void drawLegend(Svg& svg, Tenths x, Tenths y, const std::vector<LegendEntry>& entries) {
    for (const LegendEntry& e : entries) {
        if (e.area) {
            // The box is 8 pixels tall and centred on y.
            svg.rect(x, y - pixels(4), pixels(24), pixels(8), areaStyle(e.colour, e.alpha));
        } else {
            svg.beginPath(lineStyle(e.colour, e.dashed));
            svg.moveTo({x, y});
            svg.lineTo({x + pixels(24), y});
            svg.endPath();
        }
        // A fixed 4-pixel drop, close to the label font's baseline offset of 42 tenths.
        svg.text(x + pixels(30), y + pixels(4), "start", e.text);
        // Each entry takes its 30-pixel swatch and gap, its label's width in whole pixels and 24
        // pixels before the next.
        x += pixels(30) + kLabelFont.wholeWidth(e.text) + pixels(24);
    }
}

}  // namespace gasort
