/*
 * Builds the sweep chart's SVG and the number texts that both its line form and its grid form
 * print. sweepChartSvg writes the frame and title, then passes the same writer to drawSweepLines
 * for one axis or drawSweepGrids for two. The helpers turn counts and cycle values into text from
 * integers, so the bytes do not depend on floating-point printing.
 */
#include "chart/sweep_chart.h"

#include <algorithm>
#include <cmath>

#include "chart/sweep_parts.h"

namespace gasort {

// With no points, least and most stay 0 and the text is "0 runs per point". Runs of 180 and 200
// give "180 to 200 runs per point". The singular is chosen only when most is 1.
std::string runsPerPoint(const std::vector<SweepChartPoint>& points) {
    std::size_t least = points.empty() ? 0 : points.front().runs, most = least;
    for (const SweepChartPoint& s : points) {
        least = std::min(least, s.runs);
        most = std::max(most, s.runs);
    }
    std::string text;
    appendInteger(text, static_cast<std::int64_t>(least));
    if (most != least) {
        text += " to ";
        appendInteger(text, static_cast<std::int64_t>(most));
    }
    return text + (most == 1 ? " run per point" : " runs per point");
}

double shareOf(const SweepChartPoint& point) {
    return point.runs == 0 ? 0.0 : double(point.reached) / double(point.runs);
}

std::string shareText(const SweepChartPoint& point) {
    // This also keeps the division below from dividing by zero.
    if (point.runs == 0) return "0";
    // Hundredths, rounded half up, of reached / runs: exact, from the counts.
    const auto hundredths =
        static_cast<std::int64_t>((200 * point.reached + point.runs) / (2 * point.runs));
    std::string text;
    appendInteger(text, hundredths / 100);
    // rest holds the two decimal digits. For 2 of 3 runs, (400 + 3) / 6 gives 67 hundredths,
    // written "0.67". A value of 50 drops its trailing zero and becomes "0.5", and 100 becomes
    // "1".
    const auto rest = static_cast<int>(hundredths % 100);
    if (rest != 0) {
        text += '.';
        text += static_cast<char>('0' + rest / 10);
        if (rest % 10 != 0) text += static_cast<char>('0' + rest % 10);
    }
    return text;
}

std::string tenthsText(double value) {
    double tenths = value * 10;
    // Far beyond any cycle count; kept finite for the conversion.
    if (!(tenths >= -kChartLimit)) tenths = -kChartLimit;
    // The first test is negated so that a NaN fails it too and is set to the lower limit. After
    // these two lines llround only sees finite values, for example 39.5 becomes 395, written
    // "39.5".
    if (tenths > kChartLimit) tenths = kChartLimit;
    std::string text;
    appendTenths(text, std::llround(tenths));
    return text;
}

std::string sweepChartSvg(const SweepChartData& data, std::string_view title) {
    std::string out;
    out.reserve(16384);
    Svg svg(out);
    beginChart(svg, title);
    // If there are no points, or any axis has no values, or there are not one or two axes, only
    // the title is drawn.
    const bool drawable = !data.points.empty() &&
                          std::all_of(data.axes.begin(), data.axes.end(),
                                      [](const SweepChartAxis& a) { return !a.values.empty(); });
    if (drawable && data.axes.size() == 1) {
        drawSweepLines(svg, data);
    } else if (drawable && data.axes.size() == 2) {
        drawSweepGrids(svg, data);
    }
    svg.end();
    return out;
}

}  // namespace gasort
