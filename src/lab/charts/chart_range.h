#pragma once

#include <string>
#include <vector>

#include "chart/chart_scale.h"
#include "record/record_line.h"

namespace gasort {

// What keeps the record from being charted, or nothing: "line N: the mean 1.7E+308 is
// beyond the chart's range ...". No axis reaches beyond kChartLimit, so such a value could
// not be read off the chart.
std::string chartRangeProblem(const std::vector<CycleRecord>& cycles);

}  // namespace gasort
