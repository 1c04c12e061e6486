#include "operators/mutation.h"

#include <utility>

#include "population/colours.h"
#include "population/store.h"

namespace gasort {

void mutateExchange(T_SET& individual, Generator& random) {
    const std::int32_t K = random.Random(10);
    std::int32_t L = random.Random(10);
    while (L == K) L = random.Random(10);
    std::swap(individual.D[K], individual.D[L]);
    EVAL_E(individual);
    individual.C = colour::kMutated1;
}

void mutateRingReversal(T_SET& individual, Generator& random) {
    const std::int32_t K = random.Random(10);
    std::int32_t DD[kGenes];
    for (int I = 0; I < kGenes; ++I) DD[I] = individual.D[(K + I) % kGenes];
    for (int I = 0; I < kGenes; ++I) individual.D[I] = DD[kGenes - 1 - I];
    EVAL_E(individual);
    individual.C = colour::kMutated2;
}

}  // namespace gasort
