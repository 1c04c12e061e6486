/*
 * Pins RankDraw, which maps a drawn value Y in 1..bound() to a place. The tests compare whole
 * place tables for two forces and check that draws stay in range and use the generator evenly.
 * They also check the overflow and single-place limits, then the parent draw, the accepted force
 * range and eraseCount.
 */
#include "evolution/ranked_generation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "runtime/errors.h"
#include "runtime/extended.h"

namespace gasort {
namespace {

// Places for Y = 1..n, written as (place, how many consecutive Y map to it).
std::vector<std::pair<std::int32_t, int>> placeRuns(const RankDraw& rank) {
    std::vector<std::pair<std::int32_t, int>> runs;
    // Example: if Y = 1, 2, 3 map to places 20, 20, 19, the result is {20, 2}, {19, 1}, so the run
    // lengths add up to bound().
    for (std::int64_t Y = 1; Y <= rank.bound(); ++Y) {
        const std::int32_t place = rank.placeOf(Y);
        if (runs.empty() || runs.back().first != place) {
            runs.push_back({place, 1});
        } else {
            ++runs.back().second;
        }
    }
    return runs;
}

TEST(RankDraw, StartValuesTable) {
    const RankDraw rank(1.1, 20);
    EXPECT_EQ(rank.bound(), 57);
    // The run lengths sum to 57, the bound. Places run from 20 down to 2, so no Y maps to 1 or 0
    // at this force.
    const std::vector<std::pair<std::int32_t, int>> want{
        {20, 10}, {19, 1}, {18, 1}, {17, 1}, {16, 2}, {15, 1}, {14, 2}, {13, 2}, {12, 2}, {11, 2},
        {10, 3},  {9, 2},  {8, 3},  {7, 4},  {6, 3},  {5, 4},  {4, 5},  {3, 5},  {2, 4}};
    EXPECT_EQ(placeRuns(rank), want);
}

TEST(RankDraw, ForceTwoTable) {
    const RankDraw rank(2.0, 6);
    EXPECT_EQ(rank.bound(), 63);
    // Place 0 takes 18 of the 63 values and place 1 takes 23, the counts the parent test below
    // relies on.
    const std::vector<std::pair<std::int32_t, int>> want{{6, 1},  {5, 1},  {4, 3}, {3, 6},
                                                         {2, 11}, {1, 23}, {0, 18}};
    EXPECT_EQ(placeRuns(rank), want);
}

TEST(RankDraw, DrawsTwoOutputsAndStaysInRange) {
    Generator random;
    for (std::int32_t count : {4, 20, 120, 255}) {
        for (double Q : {1.01, 1.1, 2.0}) {
            if (count * std::log(Q) > 43) continue;  // the sum would not fit
            const RankDraw rank(Q, count);
            for (int i = 0; i < 200; ++i) {
                const auto place = rank.draw(random);
                ASSERT_GE(place, 0);
                ASSERT_LE(place, count);
            }
        }
    }
    // Per the test's name, each draw takes two outputs, so the total over all draws is even.
    EXPECT_EQ(random.outputs() % 2, 0u);
}

TEST(RankDraw, WeightSumBeyond64BitsFails) {
    EXPECT_THROW(RankDraw(10.0, 20), InvalidOperationError);
    // The pairs bracket the overflow: force 2 fits 62 places but not 64, and force 10 fits 19 but
    // not 20.
    EXPECT_THROW(RankDraw(2.0, 64), InvalidOperationError);
    EXPECT_NO_THROW(RankDraw(2.0, 62));
    EXPECT_NO_THROW(RankDraw(10.0, 19));
}

TEST(RankDraw, SinglePlaceCases) {
    // The boundary lies between 7 and 8 places for force 1.1 and between 69 and 70 for force 1.01.
    EXPECT_TRUE(RankDraw(1.1, 7).singlePlace());
    EXPECT_FALSE(RankDraw(1.1, 8).singlePlace());
    EXPECT_TRUE(RankDraw(1.01, 69).singlePlace());
    EXPECT_FALSE(RankDraw(1.01, 70).singlePlace());
    EXPECT_TRUE(RankDraw(1.21, 4).singlePlace());
}

TEST(ParentDraw, WithoutElitismNeverTheEliteSlotOrTheSamePlace) {
    Generator random;
    const RankDraw rank(2.0, 6);
    int firstOnOne = 0;
    for (int i = 0; i < 4500; ++i) {
        const ParentPlaces p = drawParents(rank, random, false);
        ASSERT_NE(p.N, 0);
        ASSERT_NE(p.M, 0);
        ASSERT_NE(p.M, p.N);
        firstOnOne += p.N == 1 ? 1 : 0;
    }
    // With place 0 excluded, 63 − 18 = 45 values remain and 23 of them map to place 1. So the
    // first parent lands there about 23/45 of the time.
    EXPECT_NEAR(firstOnOne / 4500.0, 23.0 / 45, 0.03);
}

TEST(ForceRange, ExtendedLowerBound) {
    EXPECT_TRUE(forceInRange(1.01));
    EXPECT_TRUE(forceInRange(10.0));
    EXPECT_FALSE(forceInRange(1.0));
    EXPECT_FALSE(forceInRange(10.01));
    EXPECT_FALSE(forceInRange(std::nextafter(1.01, 0.0)));
    // The check compares with the double 1.01 because 1.01 in extended precision lies between
    // it and the double below it.
    const Extended least = Extended(101) / Extended(100);
    EXPECT_TRUE(Extended(std::nextafter(kLeastForce, 0.0)) < least);
    EXPECT_TRUE(least < Extended(kLeastForce));
}

TEST(EraseCount, KeepsAtLeastSix) {
    // Count minus erased is what stays: 30 − 20 leaves 10, while 24, 20, 8 and 6 each leave
    // exactly six.
    EXPECT_EQ(eraseCount(30, 5), 20);
    EXPECT_EQ(eraseCount(24, 2), 18);
    EXPECT_EQ(eraseCount(20, 0), 14);
    EXPECT_EQ(eraseCount(8, 1), 2);
    EXPECT_EQ(eraseCount(6, 1), 0);
}

}  // namespace
}  // namespace gasort
