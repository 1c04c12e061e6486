#pragma once

#include <cstdint>

#include "population/store.h"
#include "runtime/random.h"

namespace gasort {

// The smallest populations the two random tournaments run on. The kernels' preconditions
// are checked by assertions in debug builds; a release build trusts the handlers' guards.
constexpr std::int32_t kTournament4MinPopulation = 6;
constexpr std::int32_t kTournament2MinPopulation = 3;

// Of the individuals in places X and Y the worse one is removed; on equal penalties Y.
void eliminateWorse(Store& store, std::int32_t X, std::int32_t Y);

// Four different individuals meet in two duels (the first drawn wins a tie); both losers are
// removed and the winners crossed by CROSSOVER2. Needs at least six individuals.
void tournament4Crossover(Store& store, Generator& random);

// Draws two different individuals and returns the place of the worse (the second on a tie).
// Needs at least three individuals.
std::int32_t tournament2Loser(Store& store, Generator& random);

}  // namespace gasort
