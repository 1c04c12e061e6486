/*
 * Groups sweep rows by their point, in the order pointLess gives. Each group is reduced to its run
 * count, the number and share of runs that have a firstCycleBest0 value, that value's quartiles,
 * and the median final best. summaryTable prints the result as CSV.
 */
#include "lab/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace gasort {

namespace {

std::string number(const std::optional<double>& value, const char* format) {
    // A missing value prints as an empty CSV cell.
    if (!value) return "";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

}  // namespace

double quantile(const std::vector<double>& sorted, double p) {
    // Interpolates linearly between neighbours, and sorted must not be empty. For {1,2,3,4} and p
    // 0.25, at is 0.75, which gives 1 + 0.75 × 1 = 1.75; p 0.5 gives 2.5.
    const double at = p * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

std::vector<PointSummary> summarize(const SweepTable& table) {
    struct Runs {
        std::vector<double> firsts, finalBests;
        std::size_t count = 0;
    };
    std::map<std::vector<std::string>, Runs,
             bool (*)(const std::vector<std::string>&, const std::vector<std::string>&)>
        points(pointLess);
    for (const SweepTable::Row& row : table.rows) {
        // operator[] creates a group on its first row, so every group has a count of at least 1
        // and the share below never divides by zero.
        Runs& runs = points[row.point];
        ++runs.count;
        if (row.run.firstCycleBest0) runs.firsts.push_back(double(*row.run.firstCycleBest0));
        if (row.run.finalBest) runs.finalBests.push_back(*row.run.finalBest);
    }
    std::vector<PointSummary> summaries;
    for (auto& [point, runs] : points) {
        PointSummary s;
        s.point = point;
        s.runs = runs.count;
        s.reached = runs.firsts.size();
        s.share = double(s.reached) / double(s.runs);
        std::sort(runs.firsts.begin(), runs.firsts.end());
        std::sort(runs.finalBests.begin(), runs.finalBests.end());
        // Quartiles are filled in only when some run has the value; otherwise the optionals stay
        // empty and print as blank cells.
        if (!runs.firsts.empty()) {
            s.firstQ1 = quantile(runs.firsts, 0.25);
            s.firstMedian = quantile(runs.firsts, 0.5);
            s.firstQ3 = quantile(runs.firsts, 0.75);
        }
        if (!runs.finalBests.empty()) s.finalBestMedian = quantile(runs.finalBests, 0.5);
        summaries.push_back(std::move(s));
    }
    return summaries;
}

std::string summaryTable(const std::vector<std::string>& names,
                         const std::vector<PointSummary>& points) {
    std::string out;
    // Each point value is followed by a comma, so the fixed columns follow the point's columns
    // directly.
    for (const std::string& name : names) out += name + ",";
    out +=
        "runs,reached_0,share_0,first_cycle_q1,first_cycle_median,first_cycle_q3,"
        "final_best_median\n";
    for (const PointSummary& s : points) {
        for (const std::string& value : s.point) out += value + ",";
        out += std::to_string(s.runs) + "," + std::to_string(s.reached) + "," +
               number(s.share, "%.3f") + "," + number(s.firstQ1, "%g") + "," +
               number(s.firstMedian, "%g") + "," + number(s.firstQ3, "%g") + "," +
               number(s.finalBestMedian, "%g") + "\n";
    }
    return out;
}

}  // namespace gasort
