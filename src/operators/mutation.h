#pragma once

#include "population/individual.h"
#include "runtime/random.h"

namespace gasort {

// "Mutate1": exchanges the genes at two different random positions.
void mutateExchange(T_SET& individual, Generator& random);

// "Mutate2": reads the genes as a ring from a random position and writes them back reversed.
void mutateRingReversal(T_SET& individual, Generator& random);

}  // namespace gasort
