/*
 * Tests createPopulation, sortByPenalty and mixPopulation on a Store. Each check counts the draws
 * taken from the generator and confirms that records outside the population, or slot A[0] during
 * mixing, keep what they held. The sort is compared against a neighbour-exchange reference that
 * compares the records' E.
 */
#include "population/ordering.h"

#include <gtest/gtest.h>

#include "support/fixtures.h"

namespace gasort {
namespace {

TEST(CreatePopulation, ShufflesWith2000DrawsPerIndividual) {
    Store store;
    Generator random;
    store.A[3]->D[10] = 42;
    store.A[4]->E = 99;  // a spare record beyond the new population
    // Three individuals at 2000 draws each make 6000 draws; POCET becomes 3, while record 3's
    // D[10] and all of record 4 stay untouched.
    createPopulation(store, random, 3);
    EXPECT_EQ(random.outputs(), 6000u);
    EXPECT_EQ(store.POCET, 3);
    EXPECT_EQ(store.A[3]->D[10], 42);
    EXPECT_EQ(store.A[4]->E, 99);
    // The first individual is 0..9 exchanged at the first 2000 draws, in pairs.
    Generator replay;
    std::int32_t expected[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t K = replay.Random(10);
        const std::int32_t L = replay.Random(10);
        std::swap(expected[K], expected[L]);
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(store.A[1]->D[i], expected[i]);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(test::isPermutation(*store.A[i]));
        EXPECT_EQ(store.A[i]->C, 0xD70000);
        T_SET copy = *store.A[i];
        // EVAL_E on a copy must reproduce the E that createPopulation stored.
        EVAL_E(copy);
        EXPECT_EQ(copy.E, store.A[i]->E);
    }
}

TEST(SortByPenalty, AscendingAndStable) {
    Store store;
    // The two 10s and the two 30s must keep their starting order, which the colours show.
    test::setPenalties(store, {30, 10, 30, 10});
    sortByPenalty(store, 1, store.POCET);
    EXPECT_EQ(test::penalties(store), (std::vector<std::int32_t>{10, 10, 30, 30}));
    // Colours travel with their individuals; equal penalties keep their order.
    EXPECT_EQ(test::colours(store), (std::vector<std::int32_t>{0x200, 0x400, 0x100, 0x300}));
}

// The reference swaps neighbours only when the later E is strictly smaller, so equal values keep
// their order, and with E drawn from five values ties are common. The pointers themselves must end
// in the reference order, in every slot from 0 to POCET.
TEST(SortByPenalty, MatchesTheNeighbourExchangeOrder) {
    Generator random(7);
    for (int round = 0; round < 50; ++round) {
        Store store;
        store.POCET = 1 + random.Random(255);
        std::vector<P_SET> bubble(store.A.begin(), store.A.end());
        for (int i = 0; i <= store.POCET; ++i) store.A[i]->E = random.Random(5);
        bubble.assign(store.A.begin(), store.A.end());
        for (int J = store.POCET; J >= 1; --J) {
            for (int I = 0; I <= J - 1; ++I) {
                if (bubble[I + 1]->E < bubble[I]->E) std::swap(bubble[I], bubble[I + 1]);
            }
        }
        sortByPenalty(store, 0, store.POCET);
        for (int i = 0; i <= store.POCET; ++i) ASSERT_EQ(store.A[i], bubble[i]);
    }
}

TEST(MixPopulation, TenExchangesPerIndividual) {
    Store store;
    Generator random;
    test::setPenalties(store, {1});
    // One individual takes 20 draws, two per exchange; an empty store takes none.
    mixPopulation(store, random);
    EXPECT_EQ(random.outputs(), 20u);
    EXPECT_EQ(store.A[1]->E, 1);

    Store empty;
    Generator unused;
    mixPopulation(empty, unused);
    EXPECT_EQ(unused.outputs(), 0u);
}

TEST(MixPopulation, KeepsTheEliteSlotAndTheRecords) {
    Store store;
    Generator random;
    test::setPenalties(store, {1, 2, 3, 4, 5, 6});
    const P_SET elite = store.A[0];
    // Six individuals take 120 draws; A[0] keeps its pointer, and the E values are only reordered.
    mixPopulation(store, random);
    EXPECT_EQ(store.A[0], elite);
    auto sorted = test::penalties(store);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(random.outputs(), 120u);
}

}  // namespace
}  // namespace gasort
