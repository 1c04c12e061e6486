#pragma once

#include <cstdint>

#include "population/store.h"
#include "runtime/random.h"

namespace gasort {

// The largest population a crossover still breeds into: two children must fit behind it.
constexpr std::int32_t kMaxParentsPopulation = 253;

// One-point order crossover with one child: F's genes 0..K, then the remaining numbers in M's
// order, appended as the new last individual. Marks both parents. Returns the cut point K,
// or -1 when the store is full and nothing was done (no mark, no draw).
std::int32_t CROSSOVER(Store& store, Generator& random, T_SET& F, T_SET& M);

// The two-child form: child 1 as above, child 2 with the roles of F and M exchanged, both
// from one cut point. Returns false when the store is full and nothing was done.
bool CROSSOVER2(Store& store, Generator& random, T_SET& F, T_SET& M);

}  // namespace gasort
