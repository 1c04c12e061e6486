#pragma once

// The program's former arithmetic on the x87 extended type (long double with a 64-bit
// significand and glibc's logl and expl). It exists only on x86-64, where it generates the
// rank-draw tables and serves the tests as the reference the portable arithmetic must match.

#include <cstdint>
#include <span>

#include "record/statistics.h"

namespace gasort::x87 {

bool forceInRange(double Q);

// The rank draw of one force and population count, computed with logl and expl.
class RankDraw {
public:
    // Fails with the floating-point error when the weight sum does not fit 64 bits.
    RankDraw(double Q, std::int32_t POCET);

    std::int64_t bound() const { return n_; }
    std::int32_t placeOf(std::int64_t Y) const;
    bool singlePlace() const { return singlePlace_; }

private:
    long double QMinusOne_;
    long double lnQ_;
    std::int32_t POCET_;
    std::int64_t n_;
    bool singlePlace_;
};

// Extended-precision logarithms of 1.5, 2.5, 3.5, ...: the work the former rank draw added to
// the generator's, for the benchmarks' floor.
class Logarithms {
public:
    void take(std::uint64_t count);

private:
    long double x_ = 1.5L;
};

CycleStatistics cycleStatistics(std::span<const std::int32_t> penalties);

// The decimal box's rounding to hundredths and its sum of many arrow clicks.
double toHundredths(double value);
double steppedSum(double value, int direction, std::uint64_t clicks, double increment);

}  // namespace gasort::x87
