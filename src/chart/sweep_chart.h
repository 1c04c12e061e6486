#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gasort {

// A varied name of a sweep and its values in ascending order, as the table spells them.
struct SweepChartAxis {
    std::string name;
    std::vector<std::string> values;
    // The values as numbers when every one of them is a plain number; else empty, and the
    // values stand evenly spaced.
    std::vector<double> numbers;
};

// What the runs of one point of a sweep came to.
struct SweepChartPoint {
    std::size_t column = 0;  // its value of the first name: an index into its axis' values
    std::size_t row = 0;     // of the second name, when there are two
    std::size_t runs = 0;
    std::size_t reached = 0;  // runs whose best E reached 0
    // Quartiles of the first cycle at 0 over the runs that reached it.
    std::optional<double> firstQ1, firstMedian, firstQ3;
};

struct SweepChartData {
    std::vector<SweepChartAxis> axes;  // one or two
    std::vector<SweepChartPoint> points;
};

// The chart of what a sweep came to, as an SVG document (900 x 500 pixels, no XML prolog).
// One varied name: against its values, the share of runs that reached 0 (left axis) and the
// median first cycle at 0 with a band from the first to the third quartile (right axis). Two:
// two grids of coloured cells, the share and the median first cycle, with the numbers
// written in where they fit. Anything else draws the title alone. Every number is written
// from integers: the same data give the same bytes on every processor.
std::string sweepChartSvg(const SweepChartData& data, std::string_view title);

}  // namespace gasort
