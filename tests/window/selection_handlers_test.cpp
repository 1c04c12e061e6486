// The tournaments and the ranked crossover generation, through their buttons.
#include "population/colours.h"
#include "runtime/errors.h"
#include "support/form_fixture.h"
#include "support/seeds.h"

namespace gasort {
namespace {

using test::FormTest;

class SelectionHandlers : public FormTest {
protected:
    // Individuals with the given penalties, each tagged with its place in D[10] and given its
    // own genes (a rotation of 9..0) so children can be told apart.
    void tagged(std::initializer_list<std::int32_t> penalties) {
        population(penalties);
        for (int i = 1; i <= store().POCET; ++i) {
            for (int g = 0; g < 10; ++g) store().A[i]->D[g] = (9 - g + i) % 10;
            store().A[i]->D[10] = i;
        }
    }
    // A population of `count` with ascending penalties, already in sorted order.
    void sortedPopulation(std::int32_t count) {
        store().POCET = count;
        for (int i = 1; i <= count; ++i) {
            T_SET& r = *store().A[i];
            for (int g = 0; g < 10; ++g) r.D[g] = (9 - g + i) % 10;
            r.E = i * 126 / count;  // non-decreasing, so already in order
            r.C = 0xD70000;
            r.D[10] = i;
        }
        form.ZOBRAZ_VSE();
        markRedraws();
    }
    std::vector<std::int32_t> tags() const {
        std::vector<std::int32_t> result;
        for (int i = 1; i <= form.store.POCET; ++i) result.push_back(form.store.A[i]->D[10]);
        return result;
    }
    // Replaces the generator by one whose next Random(8) draws are `draws`.
    void forceDraws(std::vector<std::int32_t> draws) {
        const auto seed = test::findSeed([&](Generator& g) {
            for (std::int32_t d : draws) {
                if (g.Random(8) != d) return false;
            }
            return true;
        });
        form.random = Generator(seed);
    }
};

TEST_F(SelectionHandlers, EliminationRemovesTheWorseOrNoB) {
    tagged({5, 5, 5, 5, 5, 5, 5});
    form.SpinEdit4.setValue(3);
    form.SpinEdit5.setValue(7);
    form.Button9Click();  // equal penalties: "No B:" goes, and it was last
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}));

    tagged({1, 9, 1, 1, 2, 1, 1, 1});
    form.SpinEdit4.setValue(2);
    form.SpinEdit5.setValue(5);
    form.Button9Click();
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{1, 8, 3, 4, 5, 6, 7}));
    EXPECT_EQ(redraws(), 1);
}

TEST_F(SelectionHandlers, EliminationGuards) {
    form.Button9Click();  // before "New": 11 and 11
    tagged({1, 2, 3});
    form.SpinEdit4.setValue(2);
    form.SpinEdit5.setValue(2);
    form.Button9Click();
    EXPECT_EQ(store().POCET, 3);
    // Equal bounds keep a typed value below the store; such a value removes nothing.
    tagged({4});
    form.SpinEdit4.userType("-3");
    ASSERT_EQ(form.SpinEdit4.Value(), -3);
    form.SpinEdit5.setValue(1);
    form.Button9Click();
    EXPECT_EQ(store().POCET, 1);
    EXPECT_EQ(redraws(), 0);
}

TEST_F(SelectionHandlers, EliminationUnderElitismMayHitTheEliteSlot) {
    tagged({1, 2, 3, 4});
    form.CheckBox3.setChecked(true);  // elite copy of place 1, E = 1
    store().A[0]->E = 90;
    form.SpinEdit4.setValue(0);
    form.SpinEdit5.setValue(2);
    form.Button9Click();
    EXPECT_EQ(store().POCET, 3);
    EXPECT_EQ(store().A[0]->D[10], 4);  // the last individual now fills the elite slot
    EXPECT_EQ(store().A[0]->E, 4);
}

TEST_F(SelectionHandlers, Tournament4LosersLeaveWinnersBreed) {
    tagged({10, 50, 20, 30, 40, 35, 36, 60});
    forceDraws({1, 4, 7, 2});  // places 2, 5, 8, 3
    const std::int32_t colour5 = store().A[5]->C;
    form.Button10Click();
    ASSERT_EQ(store().POCET, 8);
    // The children are written into the records that held 7 and 8, whose D[10] they keep.
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{1, 7, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(store().A[5]->C, parentMarked(colour5));
    // Child 1 takes its head from individual 5, child 2 from individual 3.
    EXPECT_EQ(store().A[7]->D[0], store().A[5]->D[0]);
    EXPECT_EQ(store().A[8]->D[0], store().A[3]->D[0]);
    EXPECT_EQ(store().A[7]->C, 0x7C007C);
    EXPECT_EQ(redraws(), 1);
    EXPECT_EQ(outputs(), 5u);
}

TEST_F(SelectionHandlers, Tournament4WinnerThatStoodLastIsFollowed) {
    tagged({10, 30, 20, 50, 40, 35, 36, 30});
    forceDraws({7, 1, 3, 5});  // places 8, 2, 4, 6; 8 ties with 2 and wins
    form.Button10Click();
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{1, 8, 3, 7, 5, 6, 7, 8}));
    EXPECT_EQ(store().A[7]->D[0], store().A[2]->D[0]);  // head from former 8
    EXPECT_EQ(store().A[8]->D[0], store().A[6]->D[0]);  // head from former 6
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(test::isPermutation(*store().A[i]));
}

TEST_F(SelectionHandlers, Tournament4NeedsSix) {
    tagged({1, 2, 3, 4, 5});
    form.Button10Click();
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(redraws(), 0);
    tagged({1, 2, 3, 4, 5, 6});
    form.Button10Click();
    EXPECT_EQ(store().POCET, 6);
    EXPECT_EQ(redraws(), 1);
}

TEST_F(SelectionHandlers, Tournament2MutatesTheWorseByTrackBar) {
    struct Case {
        std::int32_t position;
        std::int32_t colour;
    };
    for (const Case c : {Case{100, 0x7C3F3F}, Case{0, 0x3F3F7C}}) {
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            tagged({7, 7, 7});
            form.TrackBar2.userMove(c.position);
            markRedraws();
            // On a tie the second drawn individual is the worse one.
            Generator replay(seed);
            const std::int32_t EA = replay.Random(3) + 1;
            std::int32_t EB = EA;
            while (EB == EA) EB = replay.Random(3) + 1;
            form.random = Generator(seed);
            form.Button12Click();
            ASSERT_EQ(form.SpinEdit4.Value(), EB);
            ASSERT_EQ(store().A[EB]->C, c.colour);
            ASSERT_EQ(store().A[EA]->C, 0x100 * EA);
            ASSERT_EQ(redraws(), 2);
        }
    }
}

TEST_F(SelectionHandlers, Tournament2NeedsThree) {
    tagged({1, 2});
    form.Button12Click();
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(redraws(), 0);
}

// The ranked crossover generation.

TEST_F(SelectionHandlers, CrossoverNeedsFour) {
    tagged({3, 2, 1});
    form.Button4Click();
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(redraws(), 0);
}

TEST_F(SelectionHandlers, CrossoverWithoutRepetitionsOnlySorts) {
    tagged({4, 3, 2, 1});
    form.SpinEdit2.setValue(0);
    form.Button4Click();
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{4, 3, 2, 1}));
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(redraws(), 1);
}

struct EraseCase {
    const char* name;
    std::int32_t count;
    std::int32_t repetitions;
    double force;
    std::vector<std::int32_t> tags;  // 0: a child; children tagged by their slot below
};

// Test lists and failure messages show a case by its name rather than its bytes.
void PrintTo(const EraseCase& c, std::ostream* out) { *out << c.name; }

class CrossoverErase : public SelectionHandlers, public testing::WithParamInterface<EraseCase> {};

TEST_P(CrossoverErase, LeavesTheChildrenAndTheWorstOld) {
    const EraseCase& c = GetParam();
    sortedPopulation(c.count);
    // Children are written into the spare records, whose D[10] they keep: tag those.
    for (int i = c.count + 1; i < kStoreSize; ++i) store().A[i]->D[10] = 1000 + i;
    form.SpinEdit2.setValue(c.repetitions);
    form.FloatSpinEdit1.userType(std::to_string(c.force), '.');
    form.CheckBox2.setChecked(true);
    form.Button4Click();
    EXPECT_EQ(tags(), c.tags);
    EXPECT_EQ(redraws(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrossoverErase,
    testing::Values(
        EraseCase{"noRepetition", 20, 0, 1.1, {20, 19, 18, 17, 16, 15}},
        EraseCase{"startValues",
                  20,
                  5,
                  1.1,
                  {1030, 1029, 1028, 1027, 1026, 1025, 1024, 1023, 1022, 1021}},
        EraseCase{"twoRepetitions", 20, 2, 2.0, {1024, 1023, 1022, 1021, 20, 19}},
        EraseCase{"oneRepetitionOfSix", 6, 1, 2.0, {1008, 1007, 3, 4, 5, 6}},
        EraseCase{
            "fullStore", 250, 5, 1.1, {1254, 1253, 1252, 1251, 250, 249, 248, 247, 246, 245}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SelectionHandlers, CrossoverEraseBelowTwoStopsWithoutRedraw) {
    sortedPopulation(5);
    form.SpinEdit2.setValue(1);
    form.FloatSpinEdit1.userType("2", '.');
    form.CheckBox2.setChecked(true);
    form.Button4Click();
    EXPECT_EQ(store().POCET, 7);
    EXPECT_EQ(redraws(), 0);
}

TEST_F(SelectionHandlers, CrossoverForceErrorKeepsEarlierChildren) {
    sortedPopulation(19);
    form.SpinEdit2.setValue(3);
    form.FloatSpinEdit1.userType("10", '.');
    EXPECT_THROW(form.Button4Click(), InvalidOperationError);
    EXPECT_EQ(store().POCET, 21);
    EXPECT_EQ(redraws(), 0);
}

TEST_F(SelectionHandlers, CrossoverUnderElitismRanksTheEliteSlot) {
    tagged({30, 20, 10, 40});
    form.CheckBox3.setChecked(true);  // elite copy of E 10
    store().A[0]->E = 50;
    form.SpinEdit2.setValue(0);
    form.Button4Click();
    EXPECT_EQ(store().A[0]->D[10], 3);
    EXPECT_EQ(test::penalties(store()), (std::vector<std::int32_t>{20, 30, 40, 50}));
    EXPECT_EQ(store().A[4]->C, 0x008000);
}

TEST_F(SelectionHandlers, CrossoverWithoutASecondPlaceEnds) {
    tagged({4, 3, 2, 1, 0});  // force 1.1 with 5 places: every draw names place 5
    form.Button4Click();
    EXPECT_EQ(store().POCET, 5);
    EXPECT_EQ(outputs(), 0u);
    EXPECT_EQ(tags(), (std::vector<std::int32_t>{5, 4, 3, 2, 1}));
    EXPECT_EQ(redraws(), 1);
}

}  // namespace
}  // namespace gasort
