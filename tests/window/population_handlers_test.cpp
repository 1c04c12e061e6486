// "New", "Sort_it", "Mix_it", "Best10" and "Random ...".
#include "support/form_fixture.h"

namespace gasort {
namespace {

using test::FormTest;

class PopulationHandlers : public FormTest {};

// A[21] and A[5]->D[10] lie outside the 20 records and their genes, so New must leave them as they
// were.
TEST_F(PopulationHandlers, NewWithTwenty) {
    store().A[21]->E = 55;
    store().A[5]->D[10] = 7;
    makeNew(20);
    EXPECT_EQ(store().POCET, 20);
    for (int i = 1; i <= 20; ++i) {
        EXPECT_TRUE(test::isPermutation(*store().A[i]));
        EXPECT_EQ(store().A[i]->C, 0xD70000);
    }
    EXPECT_EQ(store().A[21]->E, 55);
    EXPECT_EQ(store().A[5]->D[10], 7);
    // New resets the repeat count to 1 and draws two distinct selectors within 1..20.
    EXPECT_EQ(form.SpinEdit6.Value(), 1);
    const std::int32_t a = form.SpinEdit4.Value();
    const std::int32_t b = form.SpinEdit5.Value();
    EXPECT_NE(a, b);
    EXPECT_GE(std::min(a, b), 1);
    EXPECT_LE(std::max(a, b), 20);
    // 2000 outputs per individual, then one pair (or more) for the selectors.
    EXPECT_GE(outputs(), 40002u);
    EXPECT_EQ((outputs() - 40000) % 2, 0u);
    EXPECT_EQ(form.Label6.Caption(), "20");
    EXPECT_EQ(redraws(), 1);
}

// Two runs of New must not repeat the same draws.
TEST_F(PopulationHandlers, NewTwiceGivesAnotherPopulation) {
    makeNew(20);
    const auto first = test::penalties(store());
    std::vector<int> firstGenes(store().A[1]->D, store().A[1]->D + 10);
    makeNew(20);
    std::vector<int> secondGenes(store().A[1]->D, store().A[1]->D + 10);
    EXPECT_NE(firstGenes, secondGenes);
    EXPECT_NE(first, test::penalties(store()));
}

// New with 0 draws nothing, draws no text, and leaves elitism off.
TEST_F(PopulationHandlers, NewWithZero) {
    makeNew(0);
    EXPECT_EQ(store().POCET, 0);
    EXPECT_EQ(outputs(), 0u);
    EXPECT_TRUE(drawn().texts.empty());
    EXPECT_EQ(form.SpinEdit6.Value(), 1);
    EXPECT_FALSE(store().ELITISM);
}

// Penalties 10 belong to records 2 and 4 and penalties 30 to records 1 and 3. The colour order
// 0x200, 0x400, 0x100, 0x300 shows the sort keeps equal penalties in their old order.
TEST_F(PopulationHandlers, SortKeepsEqualPenaltiesInOrder) {
    population({30, 10, 30, 10});
    form.Button3Click();
    EXPECT_EQ(test::penalties(store()), (std::vector<std::int32_t>{10, 10, 30, 30}));
    EXPECT_EQ(test::colours(store()), (std::vector<std::int32_t>{0x200, 0x400, 0x100, 0x300}));
    EXPECT_EQ(redraws(), 1);
}

struct Best10Case {
    const char* name;
    std::int32_t creationSize;
    std::int32_t count;
};

// Test lists and failure messages show a case by its name rather than its bytes.
void PrintTo(const Best10Case& c, std::ostream* out) { *out << c.name; }

class Best10 : public FormTest, public testing::WithParamInterface<Best10Case> {};

// 34 records get random penalties. The expected result is their stable sort cut to the count, so
// at creation size 40 all 34 stay and at 0 none do.
TEST_P(Best10, SortsAndCutsToTheCreationSize) {
    Generator g(3);
    store().POCET = 34;
    for (int i = 1; i <= 34; ++i) store().A[i]->E = g.Random(127);
    auto expected = test::penalties(store());
    std::stable_sort(expected.begin(), expected.end());
    expected.resize(GetParam().count);
    form.SpinEdit1.setValue(GetParam().creationSize);
    form.Button7Click();
    EXPECT_EQ(test::penalties(store()), expected);
    EXPECT_EQ(redraws(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Best10,
                         testing::Values(Best10Case{"twenty", 20, 20}, Best10Case{"forty", 40, 34},
                                         Best10Case{"zero", 0, 0}),
                         [](const auto& info) { return info.param.name; });

// Mix with a single individual still costs 20 generator outputs. It leaves A[1]'s penalty and the
// elitism tick alone, and clears only the flag, so the elite column disappears.
TEST_F(PopulationHandlers, MixOfOneDrawsTwentyAndClearsOnlyTheFlag) {
    population({5});
    form.CheckBox3.setChecked(true);
    markRedraws();
    const auto before = outputs();
    form.Button14Click();
    EXPECT_EQ(outputs() - before, 20u);
    EXPECT_FALSE(store().ELITISM);
    EXPECT_TRUE(form.CheckBox3.Checked());
    EXPECT_EQ(form.SpinEdit4.MinValue(), 0);
    EXPECT_TRUE(drawn().column(9).empty());
    EXPECT_EQ(store().A[1]->E, 5);
}

// With three individuals Random refuses: it draws nothing and leaves the repeat count at 1. With
// four, 50 draws must give distinct selectors in 1..4 without redrawing.
TEST_F(PopulationHandlers, RandomPairNeedsFourIndividuals) {
    population({1, 2, 3});
    form.Button11Click();
    EXPECT_EQ(form.SpinEdit6.Value(), 1);
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(form.SpinEdit4.Value(), 3);  // pulled down by the redraw, not drawn

    population({1, 2, 3, 4});
    for (int i = 0; i < 50; ++i) {
        form.Button11Click();
        ASSERT_NE(form.SpinEdit4.Value(), form.SpinEdit5.Value());
        ASSERT_GE(form.SpinEdit4.Value(), 1);
        ASSERT_LE(form.SpinEdit5.Value(), 4);
    }
    EXPECT_EQ(redraws(), 0);
}

// Under elitism the elite slot 0 becomes selectable, and 100 draws are expected to hit it at least
// once.
TEST_F(PopulationHandlers, RandomPairUnderElitismReachesTheEliteSlot) {
    population({1, 2, 3, 4});
    form.CheckBox3.setChecked(true);
    bool zeroSeen = false;
    for (int i = 0; i < 100; ++i) {
        form.Button11Click();
        zeroSeen = zeroSeen || form.SpinEdit4.Value() == 0 || form.SpinEdit5.Value() == 0;
    }
    EXPECT_TRUE(zeroSeen);
}

}  // namespace
}  // namespace gasort
