/*
 * Tests the two mutations on one record: mutateExchange swaps two different positions, and
 * mutateRingReversal rearranges the genes by one reflection. Seeds are found so the draws land on
 * chosen positions, and each test checks the genes, E and C where given, D[10], and how many draws
 * were made.
 */
#include "operators/mutation.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "support/seeds.h"

namespace gasort {
namespace {

using test::Genes;
using test::genesOf;
constexpr Genes kExample{3, 7, 1, 0, 9, 2, 8, 4, 6, 5};

TEST(Mutate1, WorkedExample) {
    const auto seed =
        test::findSeed([](Generator& g) { return g.Random(10) == 1 && g.Random(10) == 4; });
    Generator random(seed);
    T_SET r{};
    r.D[10] = 5;
    test::setGenes(r, kExample);
    mutateExchange(r, random);
    EXPECT_EQ(genesOf(r), (Genes{3, 9, 1, 0, 7, 2, 8, 4, 6, 5}));
    EXPECT_EQ(r.C, 0x3F3F7C);
    EXPECT_EQ(r.D[10], 5);
    EXPECT_EQ(random.outputs(), 2u);
}

TEST(Mutate1, RedrawsTheSecondPositionOnlyWhileEqual) {
    // Drawing k three times and then another value means the second position is redrawn twice, for
    // four draws in all.
    const auto seed = test::findSeed([](Generator& g) {
        const auto k = g.Random(10);
        return g.Random(10) == k && g.Random(10) == k && g.Random(10) != k;
    });
    Generator random(seed);
    T_SET r{};
    test::setGenes(r, kExample);
    mutateExchange(r, random);
    EXPECT_EQ(random.outputs(), 4u);
}

// Over 1000 calls on one record, exactly two positions differ each time, so the two drawn
// positions are never equal.
TEST(Mutate1, AlwaysChangesExactlyTwoPositions) {
    Generator random(5);
    T_SET r{};
    test::setGenes(r, kExample);
    for (int round = 0; round < 1000; ++round) {
        const Genes before = genesOf(r);
        mutateExchange(r, random);
        int changed = 0;
        for (int i = 0; i < 10; ++i) changed += before[i] != r.D[i] ? 1 : 0;
        ASSERT_EQ(changed, 2);
        ASSERT_TRUE(test::isPermutation(r));
    }
}

struct RingCase {
    std::int32_t K;
    Genes genes;
    std::int32_t E;
};

// With one draw K, each result fits D'[i] = D[(K-1-i) mod 10]: K=0 reverses the whole list, and
// K=3 starts 1,7,3 from D[2], D[1], D[0]. A reflection is its own inverse, so a second call with
// the same K restores kExample; two calls make two draws.
TEST(Mutate2, WorkedExamplesAndSelfInverse) {
    for (const RingCase& c : {RingCase{0, {5, 6, 4, 8, 2, 9, 0, 1, 7, 3}, 69},
                              RingCase{3, {1, 7, 3, 5, 6, 4, 8, 2, 9, 0}, 67},
                              RingCase{8, {4, 8, 2, 9, 0, 1, 7, 3, 5, 6}, 86}}) {
        const auto seed = test::findSeed(
            [&](Generator& g) { return g.Random(10) == c.K && g.Random(10) == c.K; });
        Generator random(seed);
        T_SET r{};
        test::setGenes(r, kExample);
        mutateRingReversal(r, random);
        EXPECT_EQ(genesOf(r), c.genes) << c.K;
        EXPECT_EQ(r.E, c.E);
        EXPECT_EQ(r.C, 0x7C3F3F);
        mutateRingReversal(r, random);
        EXPECT_EQ(genesOf(r), kExample) << c.K;
        EXPECT_EQ(random.outputs(), 2u);
    }
}

}  // namespace
}  // namespace gasort
