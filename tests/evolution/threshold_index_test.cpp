/*
 * Checks ThresholdIndex, a bucketed lookup keyed by keyOf, against the plain sorted thresholds.
 * Buckets must cover every value without gap or overlap. countAtOrBelow must agree with a binary
 * search for every force's rank table, and thresholds the index cannot answer for must be refused
 * with std::logic_error.
 */
#include "evolution/threshold_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "evolution/rank_table_format.h"
#include "evolution/rank_tables.h"

namespace gasort {
namespace {

// This is the reference answer: upper_bound gives how many thresholds are at or below Y, e.g. 2
// for {3, 5, 9} and Y = 5.
std::size_t searched(const std::vector<std::int64_t>& thresholds, std::int64_t Y) {
    return static_cast<std::size_t>(std::upper_bound(thresholds.begin(), thresholds.end(), Y) -
                                    thresholds.begin());
}

// Every bucket starts where the one before ends, so every value has exactly one.
TEST(ThresholdIndex, BucketsTileTheValues) {
    for (std::size_t key = 2; key < ThresholdIndex::kKeys; ++key) {
        // Each key's lowest value maps back to that key, and the value just below it maps to the
        // previous key, so consecutive buckets meet exactly.
        const std::int64_t lowest = ThresholdIndex::lowestOf(key);
        ASSERT_EQ(ThresholdIndex::keyOf(lowest), key);
        ASSERT_EQ(ThresholdIndex::keyOf(lowest - 1), key - 1);
    }
    const std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ(ThresholdIndex::keyOf(largest), ThresholdIndex::kKeys - 1);
}

// The count for every force at, just below and just above each threshold, at the ends of the
// range, and at random values, against a search of the sorted thresholds.
TEST(ThresholdIndex, CountsAsASearchForEveryForce) {
    std::mt19937_64 values(3);
    for (int force = rank_table_format::kFirstForce; force <= rank_table_format::kLastForce;
         ++force) {
        const std::vector<std::int64_t>& thresholds = rankTable(force).thresholds;
        const ThresholdIndex& index = thresholdIndex(force);
        std::vector<std::int64_t> probes = {1, 2, std::numeric_limits<std::int64_t>::max() - 1};
        for (std::int64_t t : thresholds) {
            for (std::int64_t Y : {t - 1, t, t + 1}) {
                // Probes stay at 1 or above, since thresholds below 1 are refused.
                if (Y >= 1) probes.push_back(Y);
            }
        }
        for (int i = 0; i < 200; ++i) {
            // bits is 1..62, and the shift keeps that many top bits of the draw. Probes therefore
            // range from 1 up to 2^62 and spread over every magnitude; bits = 1 gives 1 or 2.
            const int bits = 1 + static_cast<int>(values() % 62);
            probes.push_back(1 + static_cast<std::int64_t>(values() >> (64 - bits)));
        }
        for (std::int64_t Y : probes) {
            ASSERT_EQ(index.countAtOrBelow(Y), searched(thresholds, Y))
                << "force " << force << ", Y " << Y;
        }
    }
}

TEST(ThresholdIndex, RefusesThresholdsItCannotAnswerFor) {
    struct Case {
        const char* name;
        std::vector<std::int64_t> thresholds;
    };
    const Case cases[] = {
        {"two in one bucket", {1, 1000, 1001}},
        {"not ascending", {5, 4}},
        {"below 1", {0, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(ThresholdIndex{c.thresholds}, std::logic_error) << c.name;
    }
}

}  // namespace
}  // namespace gasort
