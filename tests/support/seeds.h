#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

#include "runtime/random.h"

namespace gasort::test {

// The first seed whose generator passes `wanted`, for tests that need particular draws.
inline std::uint32_t findSeed(const std::function<bool(Generator&)>& wanted) {
    for (std::uint32_t seed = 1; seed < 10'000'000; ++seed) {
        Generator g(seed);
        if (wanted(g)) return seed;
    }
    throw std::runtime_error("no seed gives the wanted draws");
}

}  // namespace gasort::test
