#include "population/ordering.h"

#include <utility>

#include "population/colours.h"

namespace gasort {

void createPopulation(Store& store, Generator& random, std::int32_t count) {
    store.POCET = count;
    for (std::int32_t I = 1; I <= count; ++I) {
        for (int J = 0; J < kGenes; ++J) store.A[I]->D[J] = J;
    }
    for (std::int32_t I = 1; I <= count; ++I) {
        T_SET& individual = *store.A[I];
        for (int repeat = 0; repeat < 1000; ++repeat) {
            const std::int32_t K = random.Random(10);
            const std::int32_t L = random.Random(10);
            std::swap(individual.D[K], individual.D[L]);
        }
    }
    for (std::int32_t I = 1; I <= count; ++I) {
        EVAL_E(*store.A[I]);
        store.A[I]->C = colour::kCreated;
    }
}

// An insertion sort: stable, and it gives the same order as exchanging neighbours while the
// later one is strictly smaller, at a fraction of the comparisons on a nearly ordered range.
void sortByPenalty(Store& store, std::int32_t first, std::int32_t last) {
    for (std::int32_t I = first + 1; I <= last; ++I) {
        const P_SET moving = store.A[I];
        std::int32_t J = I;
        while (J > first && moving->E < store.A[J - 1]->E) {
            store.A[J] = store.A[J - 1];
            --J;
        }
        store.A[J] = moving;
    }
}

void mixPopulation(Store& store, Generator& random) {
    const std::int32_t exchanges = 10 * store.POCET;
    for (std::int32_t I = 1; I <= exchanges; ++I) {
        const std::int32_t J = random.Random(store.POCET) + 1;
        const std::int32_t K = random.Random(store.POCET) + 1;
        if (J != K) std::swap(store.A[J], store.A[K]);
    }
}

}  // namespace gasort
