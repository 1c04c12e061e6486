#include "runtime/random.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace gasort {
namespace {

TEST(Random, FirstDrawsFromSeedZero) {
    Generator g;
    std::vector<std::int32_t> drawn;
    for (int i = 0; i < 10; ++i) drawn.push_back(g.Random(10));
    EXPECT_EQ(drawn, (std::vector<std::int32_t>{5, 5, 7, 8, 6, 8, 5, 8, 4, 6}));
    EXPECT_EQ(g.Random(std::int64_t{57}), 19);
    EXPECT_EQ(g.outputs(), 12u);
}

TEST(Random, BoundsAndOutputCounts) {
    Generator g;
    std::mt19937 reference(0);
    // A bound of 0 or -1 gives 0 and still spends an output.
    EXPECT_EQ(g.Random(0), 0);
    EXPECT_EQ(g.Random(-1), 0);
    EXPECT_EQ(g.Random(std::int64_t{0}), 0);
    EXPECT_EQ(g.outputs(), 4u);
    for (int i = 0; i < 4; ++i) reference();
    // The 32-bit form is the upper half of output x bound.
    const std::uint64_t x = reference();
    EXPECT_EQ(g.Random(1000), static_cast<std::int32_t>((x * 1000) >> 32));
    // The 64-bit form: low word, then high word with its top bit cleared, modulo the bound.
    const std::uint64_t lo = reference();
    const std::uint64_t hi = reference();
    const std::int64_t bound = 6'000'000'000'000LL;
    EXPECT_EQ(g.Random(bound), static_cast<std::int64_t>(((hi & 0x7FFFFFFF) << 32) | lo) % bound);
}

TEST(Random, StaysBelowItsBound) {
    Generator g;
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t r = g.Random(7);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
    }
}

}  // namespace
}  // namespace gasort
