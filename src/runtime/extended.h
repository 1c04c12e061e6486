#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/errors.h"

namespace gasort {

// Intermediate results of the statistics and of the rank draw are held with a 64-bit
// significand and only rounded to double when stored.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "long double must be the 80-bit extended type");

// Nearest integer, halves to the even neighbour (the default rounding mode).
inline std::int64_t roundHalfEven(double value) {
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) {
        throw InvalidOperationError();
    }
    return std::llrint(value);
}

}  // namespace gasort
