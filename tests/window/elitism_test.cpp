// The elitism switch, its three states and the track bars.
#include "support/form_fixture.h"

namespace gasort {
namespace {

using test::FormTest;

// Elitism on lets the selectors reach 0, the elite slot A[0]. Off, their lower bound is 1.
class Elitism : public FormTest {
protected:
    // The stored flag and the tick are checked separately because Mix can clear one without the
    // other.
    void expectState(bool flag, bool ticked, std::int32_t lowerBound) {
        EXPECT_EQ(store().ELITISM, flag);
        EXPECT_EQ(form.CheckBox3.Checked(), ticked);
        EXPECT_EQ(form.SpinEdit4.MinValue(), lowerBound);
        EXPECT_EQ(form.SpinEdit5.MinValue(), lowerBound);
    }
};

TEST_F(Elitism, TickingCopiesTheFirstBest) {
    struct Case {
        std::initializer_list<std::int32_t> penalties;
        std::int32_t source;
    };
    // In the first case the best penalty 20 is only at record 4. In the second, 20 is at records 2
    // and 4, and the first one, 2, is copied.
    for (const Case& c : {Case{{40, 30, 30, 20}, 4}, Case{{40, 20, 30, 20}, 2}}) {
        form.CheckBox3.setChecked(false);
        population(c.penalties);
        store().A[c.source]->D[0] = 3;
        // D[10] is set on the elite slot beforehand and must survive the copy.
        store().A[0]->D[10] = 17;
        form.CheckBox3.setChecked(true);
        const T_SET& elite = *store().A[0];
        EXPECT_EQ(elite.E, store().A[c.source]->E);
        EXPECT_EQ(elite.D[0], 3);
        EXPECT_EQ(elite.D[10], 17);
        EXPECT_EQ(elite.C, 0x008000);
        EXPECT_EQ(store().A[c.source]->C, 0x100 * c.source);  // the source is unchanged
        expectState(true, true, 0);
        // The elite column is drawn at x 9, and a record's column at 9+25×index.
        EXPECT_EQ(drawn().column(9).front().font, 0x008000);
        EXPECT_EQ(drawn().column(9 + 25 * c.source).front().font, 0x100 * c.source);
    }
}

// With no population, ticking still copies A[1]: the elite slot takes its penalty 56, and its
// column shows ten genes plus the penalty.
TEST_F(Elitism, TickingWithoutPopulationCopiesTheSpareRecord) {
    test::setGenes(*store().A[1], {1, 0, 3, 2, 5, 4, 7, 6, 9, 8});
    form.CheckBox3.setChecked(true);
    EXPECT_EQ(store().A[0]->E, 56);
    EXPECT_EQ(drawn().column(9).size(), 11u);
}

TEST_F(Elitism, UntickingLiftsZeroToOne) {
    population({5, 6, 7, 8});
    form.CheckBox3.setChecked(true);
    form.SpinEdit4.setValue(0);
    form.CheckBox3.setChecked(false);
    expectState(false, false, 1);
    EXPECT_EQ(form.SpinEdit4.Value(), 1);
}

// Here the bounds become 1..1, where a SpinEdit normally keeps an out-of-range value
// (minUpToEqualKeepsZero). Unticking must still lift 0 to 1.
TEST_F(Elitism, UntickingWithEqualBoundsStillLiftsZero) {
    population({5});
    form.CheckBox3.setChecked(true);
    form.SpinEdit5.setValue(0);
    form.CheckBox3.setChecked(false);
    EXPECT_EQ(form.SpinEdit5.MinValue(), 1);
    EXPECT_EQ(form.SpinEdit5.MaxValue(), 1);
    EXPECT_EQ(form.SpinEdit5.Value(), 1);
}

TEST_F(Elitism, NewWhileOnRedrawsTwice) {
    makeNew(20);
    form.CheckBox3.setChecked(true);
    markRedraws();
    makeNew(20);
    EXPECT_EQ(redraws(), 2);
    expectState(false, false, 1);
}

// Mix clears only the flag, so the box stays ticked with lower bound 0 until New unticks it.
TEST_F(Elitism, FlagClearedByMixThenNewUnticks) {
    makeNew(20);
    form.CheckBox3.setChecked(true);
    form.Button14Click();
    expectState(false, true, 0);
    markRedraws();
    makeNew(20);
    expectState(false, false, 1);
    EXPECT_EQ(redraws(), 2);
}

// Stopping elitism when it is already off must not redraw.
TEST_F(Elitism, StopWhenOffChangesNothing) {
    population({5, 6, 7, 8});
    form.STOP_ELITISM();
    expectState(false, false, 1);
    EXPECT_EQ(redraws(), 0);
}

// Label7 shows the position of whichever bar moved last. CheckBox1 is ticked at TrackBar2 position
// 20 but not at 19.
TEST_F(Elitism, TrackBarsTickMutationAndShowTheirPosition) {
    EXPECT_EQ(form.Label7.Caption(), "Label7");
    EXPECT_FALSE(form.CheckBox1.Checked());
    form.TrackBar1.userMove(0);
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_EQ(form.Label7.Caption(), "0");
    form.TrackBar2.userMove(19);
    EXPECT_FALSE(form.CheckBox1.Checked());
    EXPECT_EQ(form.Label7.Caption(), "19");
    form.TrackBar2.userMove(20);
    EXPECT_TRUE(form.CheckBox1.Checked());
    EXPECT_EQ(form.Label7.Caption(), "20");
}

}  // namespace
}  // namespace gasort
