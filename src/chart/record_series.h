#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "chart/svg_writer.h"

namespace gasort {

// The places of a record's cycles across a plot: every cycle while there are no more cycles
// than pixel columns; beyond that, per column the lowest and the highest point of its cycles'
// values, so that a long record costs no more to draw than the plot has columns.
class RecordSeries {
public:
    RecordSeries(std::size_t cycles, Tenths left, Tenths right);

    Tenths x(std::size_t cycle) const;
    bool thinned() const { return !starts_.empty(); }

    // Per cycle, or per column, the place of y(cycle). `Column` points are the lowest on the
    // screen (the largest y) and then the highest; `low` or `high` alone gives one of them.
    std::vector<Point> points(const std::function<Tenths(std::size_t)>& y, bool low,
                              bool high) const;

private:
    std::size_t n_;
    Tenths left_, right_;
    std::vector<std::size_t> starts_;  // the first cycle of each pixel column
};

}  // namespace gasort
