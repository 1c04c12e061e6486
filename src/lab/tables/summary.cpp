/*
 * Turns the rows of a sweep or batch table into one summary per point and writes them as CSV.
 * Summarizer::add folds each row into its point's counters and value-to-count maps, reusing the
 * previous point's entry while a point's rows follow each other. points() then derives each
 * point's share that reached 0 and its quantiles from those maps, using the counted quantile,
 * which walks a map rank by rank instead of sorting raw values. summarize feeds a TableReader's
 * rows through add, and summaryTable prints the result, leaving a field empty where a quantile had
 * no values.
 */
#include "lab/tables/summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace gasort {

namespace {

// An absent value becomes an empty CSV field: when no run of a point reached 0, its three quartile
// columns stay blank.
std::string number(const std::optional<double>& value, const char* format) {
    if (!value) return "";
    char text[32];
    std::snprintf(text, sizeof text, format, *value);
    return text;
}

// The value of rank `rank` (from 0) among the counted values.
template <typename Value>
double valueAt(const std::map<Value, std::size_t>& counts, std::size_t rank) {
    // Walks the values in ascending order and subtracts each count from the rank. With counts
    // {3:2, 7:1}, rank 2 skips both 3s and lands on 7.
    for (const auto& [value, count] : counts) {
        if (rank < count) return static_cast<double>(value);
        rank -= count;
    }
    // Reached only when `rank` is not below the sum of the counts; the largest value is returned
    // then.
    return static_cast<double>(counts.rbegin()->first);
}

}  // namespace

// Interpolates between neighbouring ranks. For 5 values and p = 0.25, at = 1.0, which gives
// sorted[1]. For 4 values, at = 0.75, which gives sorted[0] + 0.75 * (sorted[1] - sorted[0]).
// `above` is clamped so that p = 1 reads the last value.
double quantile(const std::vector<double>& sorted, double p) {
    const double at = p * static_cast<double>(sorted.size() - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (at - static_cast<double>(below)) * (sorted[above] - sorted[below]);
}

// The same interpolation, with both neighbouring ranks looked up in the counts, so `total` must
// equal the sum of the counts. For {10:1, 20:1, 40:1} with total 3 and p = 0.5, at = 1, so low =
// high = 20.
template <typename Value>
double quantile(const std::map<Value, std::size_t>& counts, std::size_t total, double p) {
    const double at = p * static_cast<double>(total - 1);
    const std::size_t below = static_cast<std::size_t>(std::floor(at));
    const std::size_t above = std::min(below + 1, total - 1);
    const double low = valueAt(counts, below), high = valueAt(counts, above);
    return low + (at - static_cast<double>(below)) * (high - low);
}

// Explicit instantiations for the two map types that Summarizer keeps, since the template is
// defined only in this file.
template double quantile(const std::map<std::uint64_t, std::size_t>&, std::size_t, double);
template double quantile(const std::map<std::int32_t, std::size_t>&, std::size_t, double);

void Summarizer::add(const TableRow& row) {
    // The rows of a point follow each other: the last point is looked up only once.
    if (last_ == runs_.end() || last_->first != row.point) {
        // try_emplace keeps an existing point's Runs and creates an empty one for a new point.
        // std::map iterators stay valid as other points are inserted, so last_ can be kept from
        // call to call.
        last_ = runs_.try_emplace(row.point).first;
    }
    Runs& runs = last_->second;
    ++runs.count;
    if (row.run.errors > 0) ++runs.troubled;
    if (row.run.cycles > 0) ++runs.recorded;
    // Only runs that reached best 0 add to firsts, so the sum of its counts is the reached count
    // that points() derives.
    if (row.run.firstCycleBest0) ++runs.firsts[*row.run.firstCycleBest0];
    if (row.run.finalBest) ++runs.finalBests[*row.run.finalBest];
}

std::vector<PointSummary> Summarizer::points() const {
    std::vector<PointSummary> summaries;
    // runs_ is ordered by pointLess, so the summaries come out in the order of the grid.
    for (const auto& [point, runs] : runs_) {
        PointSummary s;
        s.point = point;
        s.runs = runs.count;
        s.troubled = runs.troubled;
        s.recorded = runs.recorded;
        // reached is not counted in add; it is the total of the firsts counts.
        for (const auto& [value, count] : runs.firsts) s.reached += count;
        // s.runs is at least 1 here, because a point enters runs_ only through add, which counts
        // the row.
        s.share = double(s.reached) / double(s.runs);
        if (s.reached > 0) {
            s.firstQ1 = quantile(runs.firsts, s.reached, 0.25);
            s.firstMedian = quantile(runs.firsts, s.reached, 0.5);
            s.firstQ3 = quantile(runs.firsts, s.reached, 0.75);
        }
        std::size_t finals = 0;
        for (const auto& [value, count] : runs.finalBests) finals += count;
        // finals can be below runs, since only rows that carry a final best are counted.
        if (finals > 0) s.finalBestMedian = quantile(runs.finalBests, finals, 0.5);
        summaries.push_back(std::move(s));
    }
    return summaries;
}

std::vector<PointSummary> summarize(TableReader& reader) {
    Summarizer summarizer;
    TableRow row;
    while (reader.next(row)) summarizer.add(row);
    return summarizer.points();
}

std::string summaryTable(const std::vector<std::string>& names,
                         const std::vector<PointSummary>& points) {
    std::string out;
    // Both the header and the rows end the varied part with a comma, so the fixed columns line up.
    for (const std::string& name : names) out += name + ",";
    out +=
        "runs,reached_0,share_0,first_cycle_q1,first_cycle_median,first_cycle_q3,"
        "final_best_median,runs_with_errors\n";
    for (const PointSummary& s : points) {
        for (const std::string& value : s.point) out += value + ",";
        out += std::to_string(s.runs) + "," + std::to_string(s.reached) + "," +
               number(s.share, "%.3f") + "," + number(s.firstQ1, "%g") + "," +
               number(s.firstMedian, "%g") + "," + number(s.firstQ3, "%g") + "," +
               number(s.finalBestMedian, "%g") + "," + std::to_string(s.troubled) + "\n";
    }
    return out;
}

}  // namespace gasort
