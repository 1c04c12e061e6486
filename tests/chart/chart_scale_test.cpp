// The axes' steps and tops, chosen exactly, and the labels that fit side by side.
#include "chart/chart_scale.h"

#include <gtest/gtest.h>

#include <limits>

namespace gasort {
namespace {

TEST(ChartScale, NiceStepsAndRoundTopsInTenths) {
    struct Case {
        double largest;
        bool whole;
        std::int64_t top, step;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {
             Case{27, false, 300, 50}, Case{0.3, false, 10, 2},  // below 1: the axis reaches 1
             Case{99, true, 1000, 200}, Case{3, true, 30, 10}, Case{1.7, true, 20, 10},
             Case{1234, false, 15000, 5000}, Case{80, false, 800, 200}, Case{120, true, 1200, 200},
             Case{60, false, 600, 100},         // exactly on a tick: no tick above it
             Case{60.000001, false, 800, 200},  // just above it: the next step
             Case{nan, false, 10, 2}, Case{-5, false, 10, 2},
             Case{1e300, false, 10'000'000'000'000'000, 2'000'000'000'000'000},  // the limit
         }) {
        const Scale scale = scaleFor(c.largest, c.whole);
        EXPECT_EQ(scale.top, c.top) << c.largest;
        EXPECT_EQ(scale.step, c.step) << c.largest;
    }
    EXPECT_EQ(tickStep(98, 10), 100);
    EXPECT_EQ(tickStep(9999, 10), 10000);
    EXPECT_EQ(tickStep(1, 10), 1);
}

TEST(ChartScale, LabelsThatFitNeverOverlap) {
    // 201 labels 30 wide, 3.5 apart: every 10th fits with a gap of 4.
    std::vector<Tenths> centres, widths(201, 300);
    for (int i = 0; i <= 200; ++i) centres.push_back(1000 + 35 * i);
    const auto chosen = labelsThatFit(centres, widths, 40);
    ASSERT_EQ(chosen.size(), 21u);
    for (std::size_t k = 0; k < chosen.size(); ++k) EXPECT_EQ(chosen[k], 10 * k);
    // Labels with room for all keep all; a label that ends exactly a gap before the next
    // leaves room for it.
    EXPECT_EQ(labelsThatFit({100, 500, 900}, {200, 200, 200}, 40).size(), 3u);
    EXPECT_EQ(labelsThatFit({100, 340}, {200, 200}, 40).size(), 2u);
    EXPECT_EQ(labelsThatFit({100, 339}, {200, 200}, 40).size(), 1u);
    EXPECT_TRUE(labelsThatFit({}, {}, 40).empty());
}

}  // namespace
}  // namespace gasort
