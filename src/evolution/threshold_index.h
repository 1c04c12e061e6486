#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gasort {

// The number of a force's thresholds at or below a draw value, in one look-up and one
// comparison instead of a search. Values are sorted into buckets by their bit length and
// their next seven bits (each bucket spans less than 1/128 of its values), and the
// thresholds, which grow by the force's factor (at least 1.01) from 1 on, never share a
// bucket. A bucket keeps how many thresholds lie below it; the first threshold at or above it
// decides the rest.
class ThresholdIndex {
public:
    // Fails with std::logic_error when two thresholds share a bucket or they do not ascend.
    explicit ThresholdIndex(std::span<const std::int64_t> thresholds);

    // For 1 <= Y < 2^63 - 1.
    std::size_t countAtOrBelow(std::int64_t Y) const {
        const std::size_t below = below_[keyOf(Y)];
        return below + (thresholds_[below] <= Y ? 1 : 0);
    }

    static constexpr int kKeyBits = 8;
    static constexpr std::size_t kKeys =
        (std::size_t{63 - kKeyBits} << (kKeyBits - 1)) + (std::size_t{1} << kKeyBits);

    // The bucket of Y >= 1: Y itself below 2^8, else the shift that leaves its top eight bits
    // and those bits.
    static std::size_t keyOf(std::int64_t Y) {
        const auto value = static_cast<std::uint64_t>(Y);
        const int length = 64 - __builtin_clzll(value);
        const int shift = length > kKeyBits ? length - kKeyBits : 0;
        return (static_cast<std::size_t>(shift) << (kKeyBits - 1)) + (value >> shift);
    }
    // The least value of a bucket.
    static std::int64_t lowestOf(std::size_t key);

private:
    std::vector<std::uint8_t> below_;       // per bucket: thresholds below its least value
    std::vector<std::int64_t> thresholds_;  // and one that no value reaches
};

// The index of a force given in hundredths (101 to 1000), built on first use.
const ThresholdIndex& thresholdIndex(int hundredths);

}  // namespace gasort
