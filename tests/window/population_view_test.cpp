/*
 * Tests the full redraw ZOBRAZ_VSE against the recorded drawing: a background fill, then one
 * column per individual at x 34+25×k, holding ten gene texts and a penalty. An elite column at x 9
 * is drawn only under elitism. At most 24 columns are shown, and penalties above 99 are shown as
 * 99. The redraw also writes the population size into Label6 and limits the selector boxes to it.
 * A last test checks that each penalty colour is its gene colour OR'd with the lightening mask.
 */
#include "window/population_view.h"

#include "support/form_fixture.h"

namespace gasort {
namespace {

using test::FormTest;

class PopulationViewOfAForm : public FormTest {};

// The empty view is one fill over 0..639 by 0..250.
TEST_F(PopulationViewOfAForm, EmptyPopulationIsPlainBackground) {
    form.ZOBRAZ_VSE();
    ASSERT_EQ(drawn().fills.size(), 1u);
    const auto fill = drawn().fills[0];
    EXPECT_EQ(fill.left, 0);
    EXPECT_EQ(fill.top, 0);
    EXPECT_EQ(fill.right, 639);
    EXPECT_EQ(fill.bottom, 250);
    EXPECT_EQ(fill.brush, 0x333333);
    EXPECT_TRUE(drawn().texts.empty());
    EXPECT_EQ(form.Label6.Caption(), "0");
    // Upper bound 0 is raised to the lower bound 1; 11 stays unclamped.
    EXPECT_EQ(form.SpinEdit4.MaxValue(), 1);
    EXPECT_EQ(form.SpinEdit4.Value(), 11);
    EXPECT_EQ(form.SpinEdit5.Value(), 11);
}

// Gene rows sit at y = 16i+7, so row 9 is at 151 and the penalty row at 171. Each gene is padded
// with one space on each side.
TEST_F(PopulationViewOfAForm, ColumnOfOneIndividual) {
    test::setGenes(*store().A[1], {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    store().POCET = 1;
    form.ZOBRAZ_VSE();
    const auto texts = drawn().column(34);
    ASSERT_EQ(texts.size(), 11u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(texts[i].y, 16 * i + 7);
        EXPECT_EQ(texts[i].text, " " + std::to_string(9 - i) + " ");
        EXPECT_EQ(texts[i].font, 0xD70000);
        EXPECT_EQ(texts[i].brush, 0);
    }
    EXPECT_EQ(texts[10].y, 171);
    EXPECT_EQ(texts[10].text, "0");
    EXPECT_EQ(texts[10].font, 0xD77777);
}

// Of 30 records only 24 columns appear. Column 609 = 34+25×23 is the 24th and shows record 24. The
// penalty 126 is shown as 99, while 0 and -5 are shown as they are.
TEST_F(PopulationViewOfAForm, ShowsAtMost24ColumnsAndCapsPenalties) {
    test::setPenalties(store(), {126, 0, -5});
    for (int i = 4; i <= 30; ++i) {
        store().A[i]->E = i;
        store().A[i]->C = 0;
    }
    store().POCET = 30;
    form.SpinEdit4.setMaxValue(30);
    form.SpinEdit4.setValue(15);
    form.ZOBRAZ_VSE();
    EXPECT_EQ(drawn().texts.size(), 24u * 11);
    EXPECT_EQ(drawn().column(34).back().text, "99");
    EXPECT_EQ(drawn().column(59).back().text, "0");
    EXPECT_EQ(drawn().column(84).back().text, "-5");
    EXPECT_EQ(drawn().column(609).back().text, "24");
    EXPECT_TRUE(drawn().column(9).empty());  // no elite column without elitism
    EXPECT_EQ(form.Label6.Caption(), "30");
    EXPECT_EQ(form.SpinEdit4.MaxValue(), 30);
    EXPECT_EQ(form.SpinEdit4.Value(), 15);

    // Shrinking the population to 8 pulls SpinEdit4's value from 15 to 8 and SpinEdit5's upper
    // bound to 8.
    store().POCET = 8;
    form.ZOBRAZ_VSE();
    EXPECT_EQ(form.SpinEdit4.Value(), 8);
    EXPECT_EQ(form.SpinEdit5.MaxValue(), 8);
}

// The elite column takes its colour from A[0], and its penalty is drawn in the lightened colour.
TEST_F(PopulationViewOfAForm, EliteColumnOnlyUnderElitism) {
    test::setGenes(*store().A[0], {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0x008000);
    store().ELITISM = true;
    form.ZOBRAZ_VSE();
    const auto texts = drawn().column(9);
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[0].font, 0x008000);
    EXPECT_EQ(texts[10].text, "99");
    EXPECT_EQ(texts[10].font, 0x00F777);
}

// The penalty colour is always the gene colour OR'd with the mask, so bits already set in the gene
// colour stay set.
TEST(PenaltyColour, LightensRedAndGreen) {
    for (auto [gene, penalty] : {std::pair{0xD70000, 0xD77777},
                                 {0x7C007C, 0x7C777F},
                                 {0x3F3F7C, 0x3F7F7F},
                                 {0x7C3F3F, 0x7C7F7F},
                                 {0x008000, 0x00F777}}) {
        EXPECT_EQ(gene | view::kPenaltyLighten, penalty);
    }
}

}  // namespace
}  // namespace gasort
