/*
 * Tests the two crossover forms: CROSSOVER adds one child to the store and returns its cut or -1,
 * while CROSSOVER2 adds two and returns whether it did. A seed is found for each wanted cut, so
 * that the single draw a crossover makes lands on it, and worked examples then check genes, E,
 * colours, D[10] of the child records and the parents' colours after marking. Other tests cover
 * how parent marks saturate, random parents, a parent crossed with itself, a full store and
 * parents whose genes fall outside 0..9.
 */
#include "operators/crossover.h"

#include <gtest/gtest.h>

#include "population/colours.h"
#include "support/fixtures.h"
#include "support/seeds.h"

namespace gasort {
namespace {

using test::Genes;
using test::genesOf;

// A seed whose first draw Random(8) is `cut`.
std::uint32_t seedForCut(std::int32_t cut) {
    // findSeed searches seeds against the predicate, so a generator started from the result draws
    // cut first.
    return test::findSeed([cut](Generator& g) { return g.Random(8) == cut; });
}

class Crossover : public testing::Test {
protected:
    // Two parents; D[10] of the next two records is set so the tests can see that filling a child
    // leaves it unchanged.
    void SetUp() override {
        store.POCET = 2;
        test::setGenes(*store.A[1], {3, 7, 1, 0, 9, 2, 8, 4, 6, 5});
        test::setGenes(*store.A[2], {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        store.A[3]->D[10] = 31;
        store.A[4]->D[10] = 41;
    }
    Store store;
};

TEST_F(Crossover, WorkedExampleCutTwo) {
    // 55 fits a sum of 10+i over each i where D[i] < D[i+1]: rises at positions 0, 3, 5 and 7 give
    // 10+13+15+17, and the children's 22 and 48 follow the same way.
    ASSERT_EQ(store.A[1]->E, 55);
    Generator random(seedForCut(2));
    // With cut 2, each child keeps its own parent's first three genes and takes the rest in the
    // other parent's order: 3,7,1 then 9,8,6,5,4,2,0, and 9,8,7 then 3,1,0,2,4,6,5.
    EXPECT_TRUE(CROSSOVER2(store, random, *store.A[1], *store.A[2]));
    EXPECT_EQ(store.POCET, 4);
    EXPECT_EQ(genesOf(*store.A[3]), (Genes{3, 7, 1, 9, 8, 6, 5, 4, 2, 0}));
    EXPECT_EQ(store.A[3]->E, 22);
    EXPECT_EQ(genesOf(*store.A[4]), (Genes{9, 8, 7, 3, 1, 0, 2, 4, 6, 5}));
    EXPECT_EQ(store.A[4]->E, 48);
    EXPECT_EQ(store.A[3]->C, 0x7C007C);
    EXPECT_EQ(store.A[4]->C, 0x7C007C);
    EXPECT_EQ(store.A[1]->C, 0xD75500);
    EXPECT_EQ(store.A[2]->C, 0xD75500);
    EXPECT_EQ(store.A[3]->D[10], 31);
    EXPECT_EQ(store.A[4]->D[10], 41);
    EXPECT_EQ(random.outputs(), 1u);
}

TEST_F(Crossover, WorkedExampleCutZero) {
    Generator random(seedForCut(0));
    EXPECT_EQ(CROSSOVER(store, random, *store.A[1], *store.A[2]), 0);
    // CROSSOVER adds only the child that starts from the first parent and returns the cut it drew.
    EXPECT_EQ(store.POCET, 3);
    EXPECT_EQ(genesOf(*store.A[3]), (Genes{3, 9, 8, 7, 6, 5, 4, 2, 1, 0}));
    store.POCET = 2;
    Generator again(seedForCut(0));
    CROSSOVER2(store, again, *store.A[1], *store.A[2]);
    EXPECT_EQ(genesOf(*store.A[3]), (Genes{3, 9, 8, 7, 6, 5, 4, 2, 1, 0}));
    EXPECT_EQ(genesOf(*store.A[4]), (Genes{9, 3, 7, 1, 0, 2, 8, 4, 6, 5}));
}

TEST_F(Crossover, CutSevenKeepsEightHeadGenes) {
    Generator random(seedForCut(7));
    // Cut 7 keeps eight genes, 3,7,1,0,9,2,8,4; the remaining 6 and 5 come in the second parent's
    // order, which reproduces the first parent.
    EXPECT_EQ(CROSSOVER(store, random, *store.A[1], *store.A[2]), 7);
    EXPECT_EQ(genesOf(*store.A[3]), (Genes{3, 7, 1, 0, 9, 2, 8, 4, 6, 5}));
}

// Each mark changes only the middle byte of the colour, and once a value repeats in a sequence,
// further marks leave it there.
TEST(ParentMark, SaturatesAsTheColourTableShows) {
    struct Case {
        std::int32_t start;
        std::vector<std::int32_t> marks;
    };
    for (const Case& c :
         {Case{0xD70000, {0xD75500, 0xD7FF00, 0xD7FF00}}, Case{0x7C007C, {0x7C557C, 0x7CFF7C}},
          Case{0x3F3F7C, {0x3FBF7C, 0x3FBF7C}}, Case{0x7C3F3F, {0x7CBF3F}},
          Case{0x008000, {0x00D500, 0x00FF00, 0x00FF00}}}) {
        std::int32_t colour = c.start;
        for (std::int32_t want : c.marks) {
            colour = parentMarked(colour);
            EXPECT_EQ(colour, want) << std::hex << c.start;
        }
    }
}

// Parents are shuffled by swaps drawn from one generator; each call, whichever form and parent
// order, must take exactly one draw and leave every added child a permutation of 0..9.
TEST(CrossoverProperties, ChildrenArePermutationsAndOneDrawPerCall) {
    Generator random(11);
    for (int round = 0; round < 500; ++round) {
        Store store;
        store.POCET = 2;
        for (int i = 1; i <= 2; ++i) {
            Genes g{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
            for (int k = 9; k > 0; --k) std::swap(g[k], g[random.Random(k + 1)]);
            test::setGenes(*store.A[i], g);
        }
        const auto before = random.outputs();
        if (round % 2 == 0) {
            CROSSOVER(store, random, *store.A[1], *store.A[2]);
        } else {
            CROSSOVER2(store, random, *store.A[2], *store.A[1]);
        }
        ASSERT_EQ(random.outputs() - before, 1u);
        for (int i = 3; i <= store.POCET; ++i) ASSERT_TRUE(test::isPermutation(*store.A[i]));
    }
}

// Crossing a parent with itself yields two copies of it.
TEST_F(Crossover, SameParentGivesCopies) {
    Generator random;
    CROSSOVER2(store, random, *store.A[1], *store.A[1]);
    EXPECT_EQ(genesOf(*store.A[3]), genesOf(*store.A[1]));
    EXPECT_EQ(genesOf(*store.A[4]), genesOf(*store.A[1]));
    EXPECT_EQ(store.A[1]->C, 0xD7FF00);  // both marks fall on it
}

TEST_F(Crossover, FullStoreDeclines) {
    Generator random;
    // From 253, one CROSSOVER2 fills records 254 and 255; after that both forms decline, returning
    // false or -1, and CROSSOVER at 254 declines too. A declined call neither draws nor marks the
    // parent, so only the first call used a draw.
    store.POCET = 253;
    EXPECT_TRUE(CROSSOVER2(store, random, *store.A[1], *store.A[2]));
    EXPECT_EQ(store.POCET, 255);
    EXPECT_EQ(store.A[255]->C, 0x7C007C);
    const std::int32_t colour = store.A[1]->C;
    EXPECT_FALSE(CROSSOVER2(store, random, *store.A[1], *store.A[2]));
    EXPECT_EQ(CROSSOVER(store, random, *store.A[1], *store.A[2]), -1);
    store.POCET = 254;
    EXPECT_EQ(CROSSOVER(store, random, *store.A[1], *store.A[2]), -1);
    EXPECT_EQ(store.A[1]->C, colour);
    EXPECT_EQ(random.outputs(), 1u);
}

TEST_F(Crossover, ParentsThatAreNotPermutationsStayInsideTheChild) {
    Generator random;
    for (int i = 0; i < 10; ++i) {
        // The first parent's genes run from -5000 to 4000 and the second's are all 4, so neither
        // parent is a permutation.
        store.A[1]->D[i] = 1000 * (i - 5);
        store.A[2]->D[i] = 4;
    }
    store.A[3]->D[10] = 31;
    CROSSOVER2(store, random, *store.A[1], *store.A[2]);
    EXPECT_EQ(store.POCET, 4);
    EXPECT_EQ(store.A[3]->D[10], 31);
    EXPECT_EQ(store.A[4]->D[10], 41);
    for (int i = 0; i < 10; ++i) EXPECT_NE(store.A[4]->D[i], 1000 * 9);  // nothing from past D[9]
}

}  // namespace
}  // namespace gasort
