#pragma once

#include <array>
#include <cstdint>

#include "population/individual.h"

namespace gasort {

constexpr int kStoreSize = 256;
constexpr int kEliteSlot = 0;

// The population store. A[0] is the elite slot, A[1]..A[POCET] the population in its current
// order, the rest spare records that keep whatever they last held. The records are allocated
// once and never replaced; operations exchange the pointers, copy contents or write in place.
struct Store {
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    std::array<P_SET, kStoreSize> A;
    std::int32_t POCET = 0;  // "count": the size of the population
    bool ELITISM = false;    // the elite slot is in use (shown and selectable)

    // True for an index that names one of the 256 records.
    static bool inStore(std::int64_t index) { return index >= 0 && index < kStoreSize; }

private:
    std::array<T_SET, kStoreSize> records_;
};

// The penalty of CO's genes: each ascending neighbour pair (I, I+1) costs 10 + I.
void EVAL_E(T_SET& CO);

// Writes ten genes into CO and their penalty into CO.E: the same record as writing the genes
// and calling EVAL_E, but the penalty comes from the values in hand. Reading genes back right
// after writing them one by one waits for the writes to reach the cache.
inline void setGenes(T_SET& CO, const std::int32_t* genes) {
    std::int32_t X = 0;
#pragma GCC unroll 10
    for (int I = 0; I < kGenes; ++I) {
        CO.D[I] = genes[I];
        if (I > 0 && genes[I] > genes[I - 1]) X += 9 + I;
    }
    CO.E = X;
}

// "Remove": the last individual's contents move into slot N and the population shortens by
// one. An N beyond the population copies nothing, so the current last individual drops out.
void ODSTRAN(Store& store, std::int32_t N);

}  // namespace gasort
