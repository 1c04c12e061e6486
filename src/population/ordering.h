#pragma once

#include <cstdint>

#include "population/store.h"
#include "runtime/random.h"

namespace gasort {

// Makes POCET individuals, each from 0..9 shuffled by 1000 random exchanges (2000 draws per
// individual, all of one individual before the next), evaluated and coloured as new.
void createPopulation(Store& store, Generator& random, std::int32_t count);

// Orders the places first..last ascending by E; equal penalties keep their order.
void sortByPenalty(Store& store, std::int32_t first, std::int32_t last);

// Shuffles the population's order by 10 x POCET random pointer exchanges.
void mixPopulation(Store& store, Generator& random);

}  // namespace gasort
