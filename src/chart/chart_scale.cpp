#include "chart/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace gasort {

// Only single, correctly rounded operations of IEEE arithmetic touch the doubles here (no
// logarithm or power from the maths library, whose last bit differs between libraries), so
// that every processor picks the same steps.
std::int64_t tickStep(double range, int ticks) {
    const double reach = range * 10;
    std::int64_t step = 1;
    for (std::int64_t power = 1; power <= 100'000'000'000'000'000; power *= 10) {
        for (const std::int64_t factor : {1, 2, 5}) {
            step = factor * power;
            // Exact as a double: the odd part of step * ticks is small.
            if (static_cast<double>(step * ticks) >= reach) return step;
        }
    }
    return step;
}

Scale scaleFor(double largest, bool whole) {
    // A NaN fails both comparisons and takes the least reach.
    const double reach = largest >= 1 ? std::min(largest, kChartLimit) : 1.0;
    std::int64_t step = tickStep(reach, 6);
    if (whole) step = std::max<std::int64_t>(step, 10);
    const double steps = std::ceil(reach * 10 / static_cast<double>(step) - 1e-9);
    return {static_cast<std::int64_t>(steps) * step, step};
}

std::vector<std::size_t> labelsThatFit(const std::vector<Tenths>& centres,
                                       const std::vector<Tenths>& widths, Tenths gap) {
    std::vector<std::size_t> chosen;
    Tenths freeFrom = 0;
    for (std::size_t i = 0; i < centres.size() && i < widths.size(); ++i) {
        // Twice the places, so that half a width stays exact.
        const Tenths left = 2 * centres[i] - widths[i];
        if (!chosen.empty() && left < freeFrom) continue;
        chosen.push_back(i);
        freeFrom = 2 * centres[i] + widths[i] + 2 * gap;
    }
    return chosen;
}

}  // namespace gasort
