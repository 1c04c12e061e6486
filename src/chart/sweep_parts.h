#pragma once

// The parts of the sweep chart, shared by its line and its grid form.
#include <string>

#include "chart/chart_frame.h"
#include "chart/sweep_chart.h"

namespace gasort {

// "200 runs per point", or "180 to 200 runs per point" when the points differ.
std::string runsPerPoint(const std::vector<SweepChartPoint>& points);

// The share of a point's runs that reached 0.
double shareOf(const SweepChartPoint& point);

// The share of a point's runs that reached 0 with at most two decimals: "0.43", "1".
std::string shareText(const SweepChartPoint& point);

// A value with at most one decimal: "39.5", "40".
std::string tenthsText(double value);

void drawSweepLines(Svg& svg, const SweepChartData& data);
void drawSweepGrids(Svg& svg, const SweepChartData& data);

}  // namespace gasort
