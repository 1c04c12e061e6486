#pragma once

#include <string>
#include <vector>

#include "lab/tables/summary.h"

class QPaintDevice;

namespace gasort {

// Paints what a sweep came to. One varied name: against its values, the share of runs that
// reached 0 (left axis) and the median first cycle at 0 with a band from the first to the
// third quartile (right axis). Two varied names: two grids of coloured cells, the share and
// the median first cycle, with the numbers written in.
void paintSweepChart(QPaintDevice& device, const std::vector<std::string>& names,
                     const std::vector<PointSummary>& points, const std::string& title);

// Writes the chart as SVG or PNG. Returns why it cannot be written (also unless one or two
// names were varied), or nothing.
std::string writeSweepChart(const std::string& file, const std::vector<std::string>& names,
                            const std::vector<PointSummary>& points, const std::string& title);

}  // namespace gasort
