#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "population/store.h"

namespace gasort::test {

using Genes = std::array<std::int32_t, 10>;

inline Genes genesOf(const T_SET& record) {
    Genes genes;
    for (int i = 0; i < 10; ++i) genes[i] = record.D[i];
    return genes;
}

// Writes genes into a record and evaluates it.
inline void setGenes(T_SET& record, const std::array<std::int32_t, 10>& genes,
                     std::int32_t colour = 0xD70000) {
    for (int i = 0; i < 10; ++i) record.D[i] = genes[i];
    EVAL_E(record);
    record.C = colour;
}

// A population whose individuals carry the given penalties (genes left as they are), each
// with a colour that tells them apart: 0x100 * its original place.
inline void setPenalties(Store& store, std::initializer_list<std::int32_t> penalties) {
    store.POCET = 0;
    for (std::int32_t E : penalties) {
        ++store.POCET;
        T_SET& r = *store.A[store.POCET];
        for (int i = 0; i < 10; ++i) r.D[i] = 9 - i;
        r.E = E;
        r.C = 0x100 * store.POCET;
    }
}

inline std::vector<std::int32_t> penalties(const Store& store) {
    std::vector<std::int32_t> result;
    for (int i = 1; i <= store.POCET; ++i) result.push_back(store.A[i]->E);
    return result;
}

inline std::vector<std::int32_t> colours(const Store& store) {
    std::vector<std::int32_t> result;
    for (int i = 1; i <= store.POCET; ++i) result.push_back(store.A[i]->C);
    return result;
}

inline bool isPermutation(const T_SET& r) {
    bool seen[10] = {};
    for (int i = 0; i < 10; ++i) {
        if (r.D[i] < 0 || r.D[i] > 9 || seen[r.D[i]]) return false;
        seen[r.D[i]] = true;
    }
    return true;
}

}  // namespace gasort::test
