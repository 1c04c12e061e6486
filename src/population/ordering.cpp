#include "population/ordering.h"

#include <algorithm>
#include <array>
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

namespace {

// Any stable ascending order gives the same result as exchanging neighbours while the later
// one is strictly smaller. Penalties lie in 0..126, so counting them is the fastest way there.
constexpr std::int32_t kPenalties = 127;

bool penaltiesInRange(const Store& store, std::int32_t first, std::int32_t last) {
    for (std::int32_t I = first; I <= last; ++I) {
        if (store.A[I]->E < 0 || store.A[I]->E >= kPenalties) return false;
    }
    return true;
}

void countingSort(Store& store, std::int32_t first, std::int32_t last) {
    std::array<std::int32_t, kPenalties + 1> start{};
    for (std::int32_t I = first; I <= last; ++I) ++start[store.A[I]->E + 1];
    for (std::int32_t E = 0; E < kPenalties; ++E) start[E + 1] += start[E];
    std::array<P_SET, kStoreSize> sorted;
    for (std::int32_t I = first; I <= last; ++I) sorted[start[store.A[I]->E]++] = store.A[I];
    std::copy(sorted.begin(), sorted.begin() + (last - first + 1), store.A.begin() + first);
}

// For records whose penalties were never evaluated: a stable insertion sort.
void insertionSort(Store& store, std::int32_t first, std::int32_t last) {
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

}  // namespace

void sortByPenalty(Store& store, std::int32_t first, std::int32_t last) {
    if (last <= first) return;
    if (penaltiesInRange(store, first, last)) {
        countingSort(store, first, last);
    } else {
        insertionSort(store, first, last);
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
