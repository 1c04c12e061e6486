#pragma once

#include <cstdint>

namespace gasort {

// Mutations of one roulette cycle: P x K / 100 (P the intensity in percent, K the number of
// individuals sharing the best penalty), rounded to the nearest, halves to even.
std::int64_t mutationCount(std::int32_t P, std::int32_t K);

// Crossover pairs of one roulette cycle: half the population, at most 63.
std::int32_t crossoverPairs(std::int32_t POCET);

}  // namespace gasort
