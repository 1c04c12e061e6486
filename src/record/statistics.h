#pragma once

#include <cstdint>
#include <span>

namespace gasort {

// The statistics of one cycle over the penalties of the population in slot order.
struct CycleStatistics {
    double SE = 0;   // sum of E
    double SE2 = 0;  // sum of E x E
    double mean = 0;
    double variance = 0;  // divided by the count; never negative
    double R_SIGMA = 0;   // relative standard deviation; 0 when the mean is 0
};

// Needs at least one penalty: the mean of an empty population is undefined.
CycleStatistics cycleStatistics(std::span<const std::int32_t> penalties);

// How many penalties equal `best`.
std::int32_t countEqual(std::span<const std::int32_t> penalties, std::int32_t best);

}  // namespace gasort
