/*
 * Reproduces the former arithmetic on the 80-bit long double, so that the tests and the table
 * generator have a reference to match. It covers the rank draw's weight sum and place from logl
 * and expl, the cycle statistics, and the decimal box's rounding and stepping. Each function
 * widens its double inputs to extended, computes, and rounds back to double only where the result
 * is stored. A RankDraw's constructor sets n_ before it calls placeOf to find singlePlace_.
 */
#include "x87_reference.h"

#include <cassert>
#include <cmath>
#include <limits>

#include "runtime/rounding.h"

namespace gasort::x87 {

using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the reference needs the 80-bit extended type");

bool forceInRange(double Q) { return !(static_cast<Extended>(Q) < 1.01L || Q > 10.0); }

RankDraw::RankDraw(double Q, std::int32_t POCET)
    : QMinusOne_(static_cast<Extended>(Q) - 1),
      lnQ_(std::log(static_cast<Extended>(Q))),
      POCET_(POCET) {
    // S is the geometric sum of the weights 1 + Q + … + Q^(POCET−1), taken as (Q^POCET − 1)/(Q −
    // 1) with Q^POCET formed as exp(POCET·ln Q). For example, Q = 2 and POCET = 3 give (8 − 1)/1 =
    // 7.
    const double S = static_cast<double>((std::exp(POCET * lnQ_) - 1) / QMinusOne_);
    n_ = roundHalfEven(S);
    singlePlace_ = placeOf(1) == placeOf(n_);
}

std::int32_t RankDraw::placeOf(std::int64_t Y) const {
    const auto y = static_cast<Extended>(static_cast<double>(Y));
    // The place is POCET minus the rounded log base Q of (Q − 1)·Y. With Q = 2 and POCET = 3, Y =
    // 7 gives log2 7 ≈ 2.81, which rounds to 3, so the place is 0. Y = 1 gives X = 0, so the place
    // is 3. When (Q − 1)·Y < 1 the logarithm is negative, and the clamp below turns it into 0.
    double X = static_cast<double>(std::log(QMinusOne_ * y) / lnQ_);
    if (X < 0) X = 0;
    return POCET_ - static_cast<std::int32_t>(roundHalfEven(X));
}

void Logarithms::take(std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
        const Extended value = std::log(x_);
        asm volatile("" : : "m"(value) : "memory");  // keep each result, as a benchmark would
        x_ += 1.0L;
    }
}

CycleStatistics cycleStatistics(std::span<const std::int32_t> penalties) {
    assert(!penalties.empty());
    CycleStatistics s;
    for (std::int32_t E : penalties) {
        s.SE += E;
        // The sums accumulate in the CycleStatistics fields, while E * E is formed in 32-bit int.
        s.SE2 += E * E;
    }
    const Extended count = static_cast<Extended>(penalties.size());
    s.mean = static_cast<double>(s.SE / count);
    const Extended mean = s.mean;
    // The mean is squared as the stored double, widened, and not as the unrounded quotient, so the
    // variance depends on the rounding of the mean.
    s.variance = static_cast<double>(s.SE2 / count - mean * mean);
    // Cancellation in SE2/count − mean² can leave a tiny negative value, which is clamped to zero.
    if (s.variance < 0) s.variance = 0;
    s.R_SIGMA =
        s.mean == 0 ? 0 : static_cast<double>(std::sqrt(static_cast<Extended>(s.variance)) / mean);
    return s;
}

double toHundredths(double value) {
    const Extended hundredths = std::round(static_cast<Extended>(value) * 100);
    return static_cast<double>(hundredths) / 100.0;
}

double steppedSum(double value, int direction, std::uint64_t clicks, double increment) {
    return static_cast<double>(value + static_cast<Extended>(direction) *
                                           static_cast<Extended>(clicks) * increment);
}

}  // namespace gasort::x87
