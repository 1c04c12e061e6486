#pragma once

#include <cstdint>

#include "population/individual.h"
#include "runtime/random.h"

namespace gasort {

// "Mutate1": exchanges the genes at two different random positions.
void mutateExchange(T_SET& individual, Generator& random);

// "Mutate2": reads the genes as a ring from a random position and writes them back reversed.
void mutateRingReversal(T_SET& individual, Generator& random);

// A mutation step of the automatic runs picks "Mutate2" with a chance of intensity in 100
// (one draw), "Mutate1" otherwise.
enum class Mutation { Exchange, RingReversal };
Mutation chooseMutation(Generator& random, std::int32_t intensity);

}  // namespace gasort
