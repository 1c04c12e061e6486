// The crossover buttons and the mutation buttons on the selected individuals.
#include "support/form_fixture.h"

namespace gasort {
namespace {

using test::FormTest;

// Runs each test on a fresh form from FormTest.
class VariationHandlers : public FormTest {};

// Neither crossover button may draw, consume random numbers or add children while no population
// exists.
TEST_F(VariationHandlers, NothingBeforeNew) {
    form.Button13Click();
    form.Button15Click();
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(store().POCET, 0);
}

// Each pair names the same individual twice or uses 0, and no pair may produce a child or a
// redraw.
TEST_F(VariationHandlers, CrossoverGuards) {
    population({1, 2, 3, 4, 5, 6});
    struct Pair {
        std::int32_t a, b;
    };
    form.CheckBox3.setChecked(true);  // lets the selectors reach 0
    markRedraws();
    for (const Pair p : {Pair{3, 3}, Pair{0, 2}, Pair{2, 0}}) {
        form.SpinEdit4.setValue(p.a);
        form.SpinEdit5.setValue(p.b);
        form.Button13Click();
        form.Button15Click();
    }
    // Beyond the population: bounds kept equal so the selector holds 9.
    store().POCET = 1;
    form.ZOBRAZ_VSE();
    markRedraws();
    form.SpinEdit4.setMinValue(1);
    form.SpinEdit4.setValue(9);
    form.Button13Click();
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(outputs(), 0u);
}

// Button13 appends one child in purple and marks the first parent, 0xD75500 being the marked
// created colour. The single digit in Label7 is the cut point K, and genes 0 to K come from that
// parent.
TEST_F(VariationHandlers, OneChildShowsItsCutPoint) {
    makeNew(20);
    markRedraws();
    const std::int32_t first = form.SpinEdit4.Value();
    form.Button13Click();
    EXPECT_EQ(store().POCET, 21);
    EXPECT_EQ(store().A[21]->C, 0x7C007C);
    EXPECT_EQ(store().A[first]->C, 0xD75500);
    const std::string cut = form.Label7.Caption();
    ASSERT_EQ(cut.size(), 1u);
    const int K = cut[0] - '0';
    for (int i = 0; i <= K; ++i) EXPECT_EQ(store().A[21]->D[i], store().A[first]->D[i]);
    EXPECT_EQ(redraws(), 1);

    form.Label7.setCaption("x");
    // Button15 appends two children and leaves Label7 as it was.
    form.Button15Click();
    EXPECT_EQ(store().POCET, 23);
    EXPECT_EQ(form.Label7.Caption(), "x");
}

// With 254 individuals there is no room for children, so no draws are made, yet each click still
// redraws.
TEST_F(VariationHandlers, FullStoreStillRedraws) {
    makeNew(20);
    store().POCET = 254;
    markRedraws();
    const auto before = outputs();
    form.Button13Click();
    form.Button15Click();
    EXPECT_EQ(store().POCET, 254);
    EXPECT_EQ(outputs(), before);
    EXPECT_EQ(redraws(), 2);
}

TEST_F(VariationHandlers, MutationsActOnWhateverNoHolds) {
    // At start "No:" holds 11 and no population exists: a spare record is mutated.
    test::setGenes(*store().A[11], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // Button5 gives 0x3F3F7C and Button6 gives 0x7C3F3F, and both keep the genes a permutation.
    form.Button5Click();
    EXPECT_EQ(store().A[11]->C, 0x3F3F7C);
    EXPECT_TRUE(test::isPermutation(*store().A[11]));
    form.Button6Click();
    EXPECT_EQ(store().A[11]->C, 0x7C3F3F);
    EXPECT_EQ(redraws(), 2);

    // The elite slot under elitism, drawn in its mutation colour.
    makeNew(20);
    form.CheckBox3.setChecked(true);
    form.SpinEdit4.setValue(0);
    markRedraws();
    form.Button6Click();
    EXPECT_EQ(store().A[0]->C, 0x7C3F3F);
    EXPECT_EQ(drawn().column(9).front().font, 0x7C3F3F);
    EXPECT_EQ(store().POCET, 20);
}

// 300 and -1 both lie outside the store, so neither mutation draws or redraws.
TEST_F(VariationHandlers, MutationOutsideTheStoreDoesNothing) {
    population({1});
    form.SpinEdit4.setValue(300);  // bounds 1 and 1 keep it
    ASSERT_EQ(form.SpinEdit4.Value(), 300);
    form.Button5Click();
    form.SpinEdit4.setValue(-1);
    form.Button6Click();
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(redraws(), 0);
}

}  // namespace
}  // namespace gasort
