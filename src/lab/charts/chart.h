#pragma once

#include <string>
#include <vector>

#include "lab/charts/chart_paint.h"
#include "record/record_line.h"

class QPaintDevice;

namespace gasort {

// Paints the chart of a record: per cycle the best E, the mean with a band of one standard
// deviation around it, and the best count on a second axis, with axes, ticks and a legend.
// A record longer than the plot is wide is drawn as the least and the largest value of each
// pixel column.
void paintChart(QPaintDevice& device, const std::vector<CycleRecord>& cycles,
                const std::string& title);

// Writes the chart as SVG or PNG, by the file's extension. Returns why the file cannot be
// written, or nothing.
std::string writeChart(const std::string& file, const std::vector<CycleRecord>& cycles,
                       const std::string& title);

}  // namespace gasort
