/*
 * Checks each cycle before charting and returns a message for the first value that is not finite
 * or whose magnitude reaches kChartLimit. The message names the line as the cycle's 1-based
 * position.
 */
#include "lab/charts/chart_range.h"

#include <cmath>
#include <cstdio>

namespace gasort {

std::string chartRangeProblem(const std::vector<CycleRecord>& cycles) {
    for (std::size_t i = 0; i < cycles.size(); ++i) {
        const CycleRecord& c = cycles[i];
        // Within a cycle the values are checked in this order, so this is also the order in which
        // problems are reported.
        const struct {
            const char* name;
            double value;
        } values[] = {{"best E", double(c.best)},
                      {"variance", c.variance},
                      {"mean", c.mean},
                      {"best count", double(c.bestCount)}};
        for (const auto& v : values) {
            if (std::isfinite(v.value) && std::fabs(v.value) < kChartLimit) continue;
            char text[160];
            // %.15G shows the value with up to 15 significant digits; snprintf truncates a message
            // longer than the 160-byte buffer.
            std::snprintf(text, sizeof text,
                          "line %zu: the %s %.15G is beyond the chart's range (magnitude below "
                          "%.0E)",
                          i + 1, v.name, v.value, kChartLimit);
            return text;
        }
    }
    return {};
}

}  // namespace gasort
