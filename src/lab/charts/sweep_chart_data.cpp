/*
 * Builds the sweep chart's axes and points from a summary. First it collects each varied name's
 * distinct values into an index ordered by valueLess and assigns each value its position on that
 * axis. Then it looks up each point's first and second values in those indexes to give its column
 * and row.
 */
#include "lab/charts/sweep_chart_data.h"

#include <map>

#include "lab/tables/sweep_table.h"
#include "lab/text/decimal_text.h"

namespace gasort {

SweepChartData sweepChartData(const std::vector<std::string>& names,
                              const std::vector<PointSummary>& points) {
    SweepChartData data;
    using Index =
        std::map<std::string, std::size_t, bool (*)(const std::string&, const std::string&)>;
    // One index per varied name, each mapping a value to its place on that axis; the places are
    // filled in only after every point's values have been inserted.
    std::vector<Index> indexes;
    for (std::size_t n = 0; n < names.size(); ++n) {
        indexes.emplace_back(valueLess);
        for (const PointSummary& s : points) {
            // A point too short for this name adds nothing here, and repeated values collapse, so
            // points with values 2, 1, 2 leave two entries.
            if (n < s.point.size()) indexes[n].emplace(s.point[n], 0);
        }
        SweepChartAxis axis{names[n], {}, {}};
        bool numeric = true;
        // Places follow the index's valueLess order: the first value gets 0, the next 1, and so
        // on.
        for (auto& [value, index] : indexes[n]) {
            index = axis.values.size();
            axis.values.push_back(value);
            const auto decimal = canonicalDecimal(value);
            const auto number = decimal ? decimalValue(*decimal) : std::nullopt;
            numeric = numeric && number.has_value();
            if (numeric) axis.numbers.push_back(*number);
        }
        // Numbers are kept only if every value read as a decimal; a single other value leaves the
        // list empty, so a non-empty list always matches the values one for one.
        if (!numeric) axis.numbers.clear();
        data.axes.push_back(std::move(axis));
    }
    for (const PointSummary& s : points) {
        SweepChartPoint p;
        // The lookups cannot miss, because every point's value was inserted above; a point without
        // a first or second value keeps SweepChartPoint's default column or row.
        if (!s.point.empty() && !indexes.empty()) p.column = indexes[0].at(s.point[0]);
        if (s.point.size() > 1 && indexes.size() > 1) p.row = indexes[1].at(s.point[1]);
        p.runs = s.runs;
        p.reached = s.reached;
        p.firstQ1 = s.firstQ1;
        p.firstMedian = s.firstMedian;
        p.firstQ3 = s.firstQ3;
        data.points.push_back(p);
    }
    return data;
}

}  // namespace gasort
