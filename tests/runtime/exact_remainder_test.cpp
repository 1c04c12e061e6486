#include "runtime/exact_remainder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace gasort {
namespace {

// Divisors at the edges of their bit lengths and of the range, against the division, for
// numerators at the edges of the range and next to multiples of the divisor.
TEST(ExactRemainder, AgreesWithTheDivision) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::vector<std::int64_t> divisors = {1, 2, 3, 5, 7, 10, 127, 1000003, kLargest, kLargest - 1};
    for (int bits = 2; bits <= 62; ++bits) {
        const std::int64_t power = std::int64_t{1} << bits;
        divisors.insert(divisors.end(), {power - 1, power, power + 1});
    }
    std::mt19937_64 random(1);
    for (int i = 0; i < 200; ++i) {
        divisors.push_back(1 + static_cast<std::int64_t>(random() >> (1 + random() % 63)));
    }
    for (std::int64_t d : divisors) {
        const ExactRemainder remainder(d);
        std::vector<std::int64_t> numerators = {0, 1, d - 1, d, kLargest, kLargest - 1};
        const std::int64_t multiples = kLargest / d;
        for (std::int64_t k : {std::int64_t{1}, std::int64_t{2}, multiples / 2, multiples}) {
            if (k < 1 || k > multiples) continue;
            const std::int64_t multiple = k * d;
            numerators.insert(numerators.end(), {multiple - 1, multiple});
            if (multiple < kLargest) numerators.push_back(multiple + 1);
        }
        for (int i = 0; i < 100; ++i)
            numerators.push_back(static_cast<std::int64_t>(random() >> 1));
        for (std::int64_t x : numerators) {
            ASSERT_EQ(remainder.of(x), x % d) << x << " mod " << d;
        }
    }
}

}  // namespace
}  // namespace gasort
