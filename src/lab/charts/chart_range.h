#pragma once

#include <string>
#include <vector>

#include "record/record_line.h"

namespace gasort {

// The largest magnitude a chart's axis takes. A record's numbers never need exponent
// notation, so they all lie below it; anything beyond would make the axis itself infinite.
constexpr double kChartLimit = 1e15;

// What keeps the record from being charted, or nothing: "line N: the mean 1.7E+308 is
// beyond the chart's range ...".
std::string chartRangeProblem(const std::vector<CycleRecord>& cycles);

}  // namespace gasort
