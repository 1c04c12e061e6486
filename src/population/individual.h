#pragma once

#include <cstdint>

namespace gasort {

// One individual: a permutation of 0..9 in D[0]..D[9] (D[10] carries no gene), its penalty E
// (0..126, smaller is better) and its display colour C as 0x00BBGGRR.
struct T_SET {
    std::int32_t D[11];
    std::int32_t E;
    std::int32_t C;
};

using P_SET = T_SET*;

constexpr int kGenes = 10;

}  // namespace gasort
