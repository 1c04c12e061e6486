#pragma once

// How the rank draw's tables are stored as bytes. For every force from 1.01 to 10.00, in
// hundredths ascending:
//   the number F of population counts 0, 1, ..., F - 1 whose weight sum fits 64 bits,
//   F weight sums n, each as its difference from the prediction of the one before,
//   the number K of steps of the drawn place,
//   K thresholds (the least draw whose offset reaches 1, 2, ..., K), each as its difference
//   from the prediction of the one before.
// Counts are unsigned and differences zigzag-coded, both in little-endian groups of seven bits.
// Both sequences grow by the factor of the force, so the differences stay a byte or two.

#include <cstdint>

#include "runtime/uint128.h"

namespace gasort::rank_table_format {

constexpr int kFirstForce = 101;  // hundredths
constexpr int kLastForce = 1000;
constexpr int kCounts = 256;  // population counts 0 to 255

// The weight sum of one more place is Q times the one before plus one.
inline UInt128 predictedBound(std::int64_t previous, int force, bool first) {
    if (first) return 0;
    return (UInt128(static_cast<std::uint64_t>(previous)) * static_cast<unsigned>(force) + 50) /
               100 +
           1;
}

// A threshold lies Q times further out than the one before.
inline UInt128 predictedThreshold(std::int64_t previous, int force) {
    return (UInt128(static_cast<std::uint64_t>(previous)) * static_cast<unsigned>(force) + 50) /
           100;
}

// The stored value from its prediction and difference. Stored values are 0 to 2^63 - 1.
inline std::int64_t withDifference(UInt128 predicted, std::int64_t difference) {
    const UInt128 value =
        difference >= 0 ? predicted + static_cast<std::uint64_t>(difference)
                        : predicted - (std::uint64_t{0} - static_cast<std::uint64_t>(difference));
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(value));
}

inline std::uint64_t zigzag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
}

inline std::int64_t unzigzag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1) ^ -static_cast<std::int64_t>(value & 1);
}

}  // namespace gasort::rank_table_format
