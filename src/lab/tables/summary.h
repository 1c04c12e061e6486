#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lab/tables/sweep_table.h"

namespace gasort {

// What the runs of one point of a sweep came to.
struct PointSummary {
    std::vector<std::string> point;
    std::size_t runs = 0;
    std::size_t reached = 0;   // runs whose best E reached 0
    std::size_t troubled = 0;  // runs with errors
    std::size_t recorded = 0;  // runs that wrote a record line
    double share = 0;          // reached / runs
    // Quartiles of the first cycle at 0 over the runs that reached it (linear interpolation
    // between the nearest ranks).
    std::optional<double> firstQ1, firstMedian, firstQ3;
    std::optional<double> finalBestMedian;
};

// Gathers rows one at a time into a summary per point, keeping per point only how often
// each value occurred: the memory follows the points and values, not the rows.
class Summarizer {
public:
    void add(const TableRow& row);
    // A summary per point, in the order of the grid.
    std::vector<PointSummary> points() const;

private:
    struct Runs {
        std::size_t count = 0, troubled = 0, recorded = 0;
        std::map<std::uint64_t, std::size_t> firsts;
        std::map<std::int32_t, std::size_t> finalBests;
    };
    std::map<std::vector<std::string>, Runs,
             bool (*)(const std::vector<std::string>&, const std::vector<std::string>&)>
        runs_{pointLess};
    decltype(runs_)::iterator last_ = runs_.end();
};

// Reads a whole table with `reader` and summarizes it.
std::vector<PointSummary> summarize(TableReader& reader);

// The CSV table: the varied names, then runs,reached_0,share_0,first_cycle_q1,
// first_cycle_median,first_cycle_q3,final_best_median,runs_with_errors.
std::string summaryTable(const std::vector<std::string>& names,
                         const std::vector<PointSummary>& points);

// The value at fraction `p` (0 to 1) of sorted values, linearly between the nearest ranks.
double quantile(const std::vector<double>& sorted, double p);
// The same of values given as value -> how often, `total` of them.
template <typename Value>
double quantile(const std::map<Value, std::size_t>& counts, std::size_t total, double p);

}  // namespace gasort
