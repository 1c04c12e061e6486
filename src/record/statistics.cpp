/*
 * Sums the penalties of a cycle, then derives their mean, variance and relative standard
 * deviation, and counts how many penalties equal a given best value.
 */
#include "record/statistics.h"

#include <cassert>

#include "runtime/extended.h"

namespace gasort {

CycleStatistics cycleStatistics(std::span<const std::int32_t> penalties) {
    assert(!penalties.empty());
    CycleStatistics s;
    for (std::int32_t E : penalties) {
        s.SE += E;
        s.SE2 += E * E;
    }
    const Extended count(static_cast<std::uint64_t>(penalties.size()));
    s.mean = static_cast<double>(Extended(s.SE) / count);
    const Extended mean(s.mean);
    // The variance is the mean of E x E less the square of the mean, worked in Extended and
    // rounded once to double. For {2, 4}: 20 / 2 - 3 x 3 = 1, and R_SIGMA = 1 / 3. The subtraction
    // can land just below zero, which the next line clears.
    s.variance = static_cast<double>(Extended(s.SE2) / count - mean * mean);
    if (s.variance < 0) s.variance = 0;
    s.R_SIGMA = s.mean == 0 ? 0 : static_cast<double>(sqrt(Extended(s.variance)) / mean);
    return s;
}

std::int32_t countEqual(std::span<const std::int32_t> penalties, std::int32_t best) {
    std::int32_t K = 0;
    for (std::int32_t E : penalties) K += E == best ? 1 : 0;
    return K;
}

}  // namespace gasort
