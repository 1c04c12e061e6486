#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lab/sweep_table.h"

namespace gasort {

// What the runs of one point of a sweep came to.
struct PointSummary {
    std::vector<std::string> point;
    std::size_t runs = 0;
    std::size_t reached = 0;  // runs whose best E reached 0
    double share = 0;         // reached / runs
    // Quartiles of the first cycle at 0 over the runs that reached it (linear interpolation
    // between the nearest ranks).
    std::optional<double> firstQ1, firstMedian, firstQ3;
    std::optional<double> finalBestMedian;
};

// A summary per point, in the order of the grid.
std::vector<PointSummary> summarize(const SweepTable& table);

// The CSV table: the varied names, then runs,reached_0,share_0,first_cycle_q1,
// first_cycle_median,first_cycle_q3,final_best_median.
std::string summaryTable(const std::vector<std::string>& names,
                         const std::vector<PointSummary>& points);

// The value at fraction `p` (0 to 1) of sorted values, linearly between the nearest ranks.
double quantile(const std::vector<double>& sorted, double p);

}  // namespace gasort
