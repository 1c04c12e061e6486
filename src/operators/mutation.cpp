#include "operators/mutation.h"

#include <algorithm>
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
    // Gene I takes the old gene at (K + 9 - I) mod 10. On the ring laid out twice those are
    // ten consecutive entries read backwards, so no position wraps.
    std::int32_t ring[2 * kGenes];
    std::copy(individual.D, individual.D + kGenes, ring);
    std::copy(individual.D, individual.D + kGenes, ring + kGenes);
    const std::int32_t* from = ring + K + kGenes - 1;
    std::int32_t genes[kGenes];
#pragma GCC unroll 10
    for (int I = 0; I < kGenes; ++I) genes[I] = from[-I];
    setGenes(individual, genes);
    individual.C = colour::kMutated2;
}

Mutation chooseMutation(Generator& random, std::int32_t intensity) {
    return random.Random(100) < intensity ? Mutation::RingReversal : Mutation::Exchange;
}

}  // namespace gasort
