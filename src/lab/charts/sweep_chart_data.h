#pragma once

#include <string>
#include <vector>

#include "chart/sweep_chart.h"
#include "lab/tables/summary.h"

namespace gasort {

// The sweep chart's data of a summary: the values of each varied name in the table's order,
// as numbers when all are plain decimals, and each point's place among them.
SweepChartData sweepChartData(const std::vector<std::string>& names,
                              const std::vector<PointSummary>& points);

}  // namespace gasort
