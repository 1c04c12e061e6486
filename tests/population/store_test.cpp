/*
 * Tests EVAL_E, ODSTRAN and a freshly built Store. EVAL_E must set E from genes D[0..9] alone and
 * leave C, D[10] and the genes as they were. ODSTRAN is checked when removing from the middle, at
 * the end, past the end, after an earlier removal and at 0. A new Store must start empty, with
 * distinct zeroed records.
 */
#include "population/store.h"

#include <gtest/gtest.h>

#include <ostream>

#include "support/fixtures.h"

namespace gasort {
namespace {

using test::setGenes;

struct PenaltyCase {
    const char* name;
    std::array<std::int32_t, 10> genes;
    std::int32_t E;
};

// Test lists and failure messages show a case by its name rather than its bytes.
void PrintTo(const PenaltyCase& c, std::ostream* out) { *out << c.name; }

class EvalE : public testing::TestWithParam<PenaltyCase> {};

TEST_P(EvalE, PenalisesAscendingPairsByPosition) {
    T_SET r{};
    r.D[10] = 77;
    r.C = 0x123456;
    for (int i = 0; i < 10; ++i) r.D[i] = GetParam().genes[i];
    EVAL_E(r);
    EXPECT_EQ(r.E, GetParam().E);
    EXPECT_EQ(r.C, 0x123456);
    EXPECT_EQ(r.D[10], 77);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(r.D[i], GetParam().genes[i]);
}

// The values fit a sum of 10+i over each i where D[i] < D[i+1]: ascending gives 10+11+...+18 =
// 126, a single rise at 0 gives 10 and one at 8 gives 18, and the alternating list rises at 1, 3,
// 5 and 7 for 11+13+15+17 = 56.
INSTANTIATE_TEST_SUITE_P(
    Cases, EvalE,
    testing::Values(PenaltyCase{"ascending", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 126},
                    PenaltyCase{"descending", {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 0},
                    PenaltyCase{"firstPair", {8, 9, 7, 6, 5, 4, 3, 2, 1, 0}, 10},
                    PenaltyCase{"lastPair", {9, 8, 7, 6, 5, 4, 3, 2, 0, 1}, 18},
                    PenaltyCase{"alternating", {1, 0, 3, 2, 5, 4, 7, 6, 9, 8}, 56}),
    [](const auto& info) { return info.param.name; });

class Odstran : public testing::Test {
protected:
    void SetUp() override {
        // Five individuals told apart by E, C and D[10].
        store.POCET = 5;
        for (int i = 1; i <= 5; ++i) {
            setGenes(*store.A[i], {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, 0x100 * i);
            store.A[i]->E = 10 * i;
            store.A[i]->D[10] = 1000 + i;
        }
    }
    Store store;
};

TEST_F(Odstran, MovesTheLastIntoTheGap) {
    // Removing 2 of 5 puts the fifth individual's E, C and D[10] into slot 2, and POCET drops to
    // 4.
    ODSTRAN(store, 2);
    EXPECT_EQ(store.POCET, 4);
    EXPECT_EQ(store.A[2]->E, 50);
    EXPECT_EQ(store.A[2]->C, 0x500);
    EXPECT_EQ(store.A[2]->D[10], 1005);
    EXPECT_EQ(store.A[5]->E, 50);  // the record beyond keeps its contents
    EXPECT_EQ(test::penalties(store), (std::vector<std::int32_t>{10, 50, 30, 40}));
}

TEST_F(Odstran, AtOrBeyondTheEndOnlyShortens) {
    for (std::int32_t N : {5, 7}) {
        // SetUp runs again so each N starts from five individuals; with N at POCET or beyond, only
        // POCET drops.
        SetUp();
        ODSTRAN(store, N);
        EXPECT_EQ(test::penalties(store), (std::vector<std::int32_t>{10, 20, 30, 40})) << N;
    }
}

TEST_F(Odstran, AnIndexLeftBehindByAnEarlierRemoval) {
    ODSTRAN(store, 1);
    ODSTRAN(store, 5);  // 5 > 4: the fourth drops out, the fifth survives in place 1
    EXPECT_EQ(test::penalties(store), (std::vector<std::int32_t>{50, 20, 30}));
}

TEST_F(Odstran, ZeroOverwritesTheEliteSlot) {
    // Index 0 is not refused: the fifth individual lands in A[0].
    ODSTRAN(store, 0);
    EXPECT_EQ(store.A[0]->E, 50);
    EXPECT_EQ(store.POCET, 4);
}

TEST(StoreTest, StartsEmptyWithDistinctZeroedRecords) {
    Store store;
    EXPECT_EQ(store.POCET, 0);
    EXPECT_FALSE(store.ELITISM);
    // Every record from 0 to kStoreSize-1 must be a separate object with E zero.
    for (int i = 0; i < kStoreSize; ++i) {
        EXPECT_EQ(store.A[i]->E, 0);
        for (int j = 0; j < i; ++j) ASSERT_NE(store.A[i], store.A[j]);
    }
}

}  // namespace
}  // namespace gasort
