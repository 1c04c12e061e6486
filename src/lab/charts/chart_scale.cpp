/*
 * Rounds chart scales. tickStep picks a 1, 2 or 5 step, scaleFor builds an axis top from that
 * step, and labelsThatFit thins labels greedily from left to right.
 */
#include "lab/charts/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace gasort {

double tickStep(double range, int ticks) {
    const double raw = range / ticks;
    // For a range of 37 over 6 ticks, raw is 6.17 and magnitude is 1, so 10 is the first factor at
    // or above raw and becomes the step.
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * magnitude >= raw) return factor * magnitude;
    }
    return 10 * magnitude;
}

Scale scaleFor(double largest, bool whole) {
    // Largest values below 1, including 0 and negatives, get an axis up to 1, which keeps the step
    // positive and log10 defined.
    const double reach = std::max(largest, 1.0);
    double step = tickStep(reach, 6);
    if (whole) step = std::max(step, 1.0);
    // The 1e-9 keeps a top that already lies on a step, such as 40 over steps of 10, from being
    // pushed up a step by rounding error.
    return {std::ceil(reach / step - 1e-9) * step, step};
}

std::vector<std::size_t> labelsThatFit(const std::vector<double>& centres,
                                       const std::vector<double>& widths, double gap) {
    std::vector<std::size_t> chosen;
    double freeFrom = 0;
    for (std::size_t i = 0; i < centres.size() && i < widths.size(); ++i) {
        const double left = centres[i] - widths[i] / 2;
        // The first label is always kept. freeFrom is the right edge of the last kept label plus
        // the gap.
        if (!chosen.empty() && left < freeFrom) continue;
        chosen.push_back(i);
        freeFrom = centres[i] + widths[i] / 2 + gap;
    }
    return chosen;
}

}  // namespace gasort
