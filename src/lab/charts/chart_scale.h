#pragma once

#include <cstddef>
#include <vector>

namespace gasort {

// A "nice" step (1, 2 or 5 times a power of ten) for about `ticks` ticks over `range`.
double tickStep(double range, int ticks);

// A value axis from 0 to a round `top` at or above the largest value, ticked every `step`;
// `whole` keeps the ticks at whole numbers, for counts.
struct Scale {
    double top;
    double step;
};
Scale scaleFor(double largest, bool whole);

// Which of the labels centred at `centres` (ascending) with the given `widths` to draw so that
// none overlaps the next with less than `gap` between them: from the first on, each label
// that keeps clear of the last one drawn. Evenly spaced labels come out evenly thinned.
std::vector<std::size_t> labelsThatFit(const std::vector<double>& centres,
                                       const std::vector<double>& widths, double gap);

}  // namespace gasort
