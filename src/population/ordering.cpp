#include "population/ordering.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "population/colours.h"

namespace gasort {

namespace {

constexpr int kExchanges = 1000;
constexpr int kDrawsPerIndividual = 2 * kExchanges;
// Individuals shuffled side by side: each one's exchanges depend on the one before, so one
// individual alone keeps the processor waiting on its own writes.
constexpr int kSideBySide = 4;

// Individuals first .. first + count - 1, each by its own 2000 draws Random(10) taken from
// `outputs` in turn, exactly as one after the other.
void shuffle(Store& store, std::int32_t first, int count, const std::uint32_t* outputs) {
    std::int32_t* genes[kSideBySide];
    for (int s = 0; s < count; ++s) genes[s] = store.A[first + s]->D;
    for (int repeat = 0; repeat < kExchanges; ++repeat) {
        for (int s = 0; s < count; ++s) {
            const std::uint32_t* draws = outputs + s * kDrawsPerIndividual + 2 * repeat;
            const std::int32_t K = Generator::drawFrom(draws[0], 10);
            const std::int32_t L = Generator::drawFrom(draws[1], 10);
            std::swap(genes[s][K], genes[s][L]);
        }
    }
}

}  // namespace

void createPopulation(Store& store, Generator& random, std::int32_t count) {
    store.POCET = count;
    for (std::int32_t I = 1; I <= count; ++I) {
        for (int J = 0; J < kGenes; ++J) store.A[I]->D[J] = J;
    }
    std::vector<std::uint32_t> outputs(kSideBySide * kDrawsPerIndividual);
    for (std::int32_t I = 1; I <= count; I += kSideBySide) {
        const int side = std::min<std::int32_t>(kSideBySide, count - I + 1);
        random.takeOutputs(outputs.data(), static_cast<std::size_t>(side) * kDrawsPerIndividual);
        shuffle(store, I, side, outputs.data());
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
    // The penalties are read once; the prefix sums stop at the largest one present, which
    // after a few cycles lies far below the range's end.
    std::array<std::uint8_t, kStoreSize> penalty;
    std::array<std::int32_t, kPenalties + 1> start{};
    std::int32_t largest = 0;
    const std::int32_t count = last - first + 1;
    for (std::int32_t I = 0; I < count; ++I) {
        const std::int32_t E = store.A[first + I]->E;
        penalty[I] = static_cast<std::uint8_t>(E);
        ++start[E + 1];
        largest = std::max(largest, E);
    }
    for (std::int32_t E = 0; E < largest; ++E) start[E + 1] += start[E];
    std::array<P_SET, kStoreSize> sorted;
    for (std::int32_t I = 0; I < count; ++I) sorted[start[penalty[I]]++] = store.A[first + I];
    std::copy(sorted.begin(), sorted.begin() + count, store.A.begin() + first);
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
