/*
 * The mutationCount cases fit P×K/100 with halves rounded to even, so 50×3 gives 1.5 → 2 and 50×5
 * gives 2.5 → 2. crossoverPairs is half the population, floored and capped at 63.
 */
#include "evolution/roulette.h"

#include <gtest/gtest.h>

namespace gasort {
namespace {

TEST(MutationCount, RoundsHalvesToEven) {
    struct Case {
        std::int32_t P, K;
        std::int64_t KK;
    };
    for (const Case c : {Case{50, 1, 0}, Case{50, 3, 2}, Case{50, 5, 2}, Case{49, 1, 0},
                         Case{100, 20, 20}, Case{200, 7, 14}, Case{0, 9, 0}, Case{150, 1, 2}}) {
        EXPECT_EQ(mutationCount(c.P, c.K), c.KK) << c.P << " x " << c.K;
    }
}

TEST(CrossoverPairs, HalfThePopulationUpTo63) {
    EXPECT_EQ(crossoverPairs(21), 10);
    EXPECT_EQ(crossoverPairs(125), 62);
    EXPECT_EQ(crossoverPairs(126), 63);
    EXPECT_EQ(crossoverPairs(128), 63);
    EXPECT_EQ(crossoverPairs(1), 0);
}

}  // namespace
}  // namespace gasort
