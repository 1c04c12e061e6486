#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "chart/svg_text.h"

namespace gasort {

// The largest magnitude a chart's axis takes. A record's numbers never need exponent
// notation, so they all lie below it; a larger value is drawn at the axis' end.
constexpr double kChartLimit = 1e15;

// A value axis from 0 up to `top`, ticked every `step`; both in tenths of the value's unit,
// so that the ticks' values and places are exact.
struct Scale {
    std::int64_t top = 10;
    std::int64_t step = 2;
    int ticks() const { return static_cast<int>(top / step); }
};

// The least "nice" step (1, 2 or 5 times a power of ten, from 0.1 up) for at most about
// `ticks` steps over `range` (at least 1), in tenths.
std::int64_t tickStep(double range, int ticks);

// An axis from 0 to a round value at or above the largest value (1 at least, kChartLimit at
// most); `whole` keeps the ticks at whole numbers, for counts.
Scale scaleFor(double largest, bool whole);

// Which of the labels centred at `centres` (ascending) with the given `widths` to draw so that
// none overlaps the next with less than `gap` between them: from the first on, each label
// that keeps clear of the last one drawn. Evenly spaced labels come out evenly thinned.
std::vector<std::size_t> labelsThatFit(const std::vector<Tenths>& centres,
                                       const std::vector<Tenths>& widths, Tenths gap);

}  // namespace gasort
