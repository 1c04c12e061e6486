#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <span>

namespace gasort {

// The statistics of one cycle over the penalties of the population in slot order.
struct CycleStatistics {
    double SE = 0;   // sum of E
    double SE2 = 0;  // sum of E x E
    double mean = 0;
    double variance = 0;  // divided by the count; never negative
    double R_SIGMA = 0;   // relative standard deviation; 0 when the mean is 0
};

// The penalties of one cycle's population in slot order, with room for a full store.
class Penalties {
public:
    static constexpr std::size_t kCapacity = 256;

    void push_back(std::int32_t E) {
        assert(count_ < kCapacity);
        values_[count_++] = E;
    }
    std::span<const std::int32_t> all() const { return {values_.data(), count_}; }

private:
    std::array<std::int32_t, kCapacity> values_;
    std::size_t count_ = 0;
};

// Needs at least one penalty: the mean of an empty population is undefined.
CycleStatistics cycleStatistics(std::span<const std::int32_t> penalties);

// How many penalties equal `best`.
std::int32_t countEqual(std::span<const std::int32_t> penalties, std::int32_t best);

}  // namespace gasort
