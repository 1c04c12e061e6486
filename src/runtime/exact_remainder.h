#pragma once

#include <cstdint>

#include "runtime/uint128.h"

namespace gasort {

// x mod d for a divisor fixed in advance and any x from 0 to 2^63 - 1, by a multiplication
// instead of a division: with 2^(l-1) < d <= 2^l and m = ceil(2^(63+l) / d), which is below
// 2^64, the quotient x / d is (m * x) >> (63 + l) for every such x, because m * d exceeds
// 2^(63+l) by less than 2^l (Granlund and Montgomery's bound). WebAssembly has no 64 x 64-bit
// product, so there the division stays.
class ExactRemainder {
public:
    // d from 1 to 2^63 - 1.
    explicit ExactRemainder(std::int64_t d) : d_(static_cast<std::uint64_t>(d)) {
        while (l_ < 63 && (std::uint64_t{1} << l_) < d_) ++l_;
        const UInt128 power = UInt128{1} << (63 + l_);
        multiplier_ = static_cast<std::uint64_t>((power + d_ - 1) / d_);
    }

    std::int64_t of(std::int64_t x) const {
        const auto value = static_cast<std::uint64_t>(x);
#if defined(__wasm__)
        return static_cast<std::int64_t>(value % d_);
#else
        const auto quotient =
            static_cast<std::uint64_t>((UInt128{multiplier_} * value) >> (63 + l_));
        return static_cast<std::int64_t>(value - quotient * d_);
#endif
    }

private:
    std::uint64_t d_;
    int l_ = 0;
    std::uint64_t multiplier_ = 0;
};

}  // namespace gasort
