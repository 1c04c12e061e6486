/*
 * Computes the mutation count and the crossover-pair count of one roulette cycle from the
 * intensity, the best-penalty count and the population size.
 */
#include "evolution/roulette.h"

#include <algorithm>

#include "runtime/rounding.h"

namespace gasort {

std::int64_t mutationCount(std::int32_t P, std::int32_t K) {
    return roundHalfEven(static_cast<double>(P * K) / 100.0);
}

std::int32_t crossoverPairs(std::int32_t POCET) {
    constexpr std::int32_t kMaxPairs = 63;
    return std::min(POCET / 2, kMaxPairs);
}

}  // namespace gasort
