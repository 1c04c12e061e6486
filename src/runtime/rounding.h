#pragma once

#include <cmath>
#include <cstdint>

#include "runtime/errors.h"

namespace gasort {

// Nearest integer, halves to the even neighbour (the default rounding mode).
inline std::int64_t roundHalfEven(double value) {
    if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) {
        throw InvalidOperationError();
    }
    return std::llrint(value);
}

}  // namespace gasort
