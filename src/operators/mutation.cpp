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
    // The genes read as a ring from K, written back to front: gene I takes the old gene at
    // (K + 9 - I) mod 10, counted down without a division.
    std::int32_t old[kGenes];
    std::copy(individual.D, individual.D + kGenes, old);
    std::int32_t from = K + kGenes - 1;
    if (from >= kGenes) from -= kGenes;
    for (int I = 0; I < kGenes; ++I) {
        individual.D[I] = old[from];
        from = from == 0 ? kGenes - 1 : from - 1;
    }
    EVAL_E(individual);
    individual.C = colour::kMutated2;
}

Mutation chooseMutation(Generator& random, std::int32_t intensity) {
    return random.Random(100) < intensity ? Mutation::RingReversal : Mutation::Exchange;
}

}  // namespace gasort
