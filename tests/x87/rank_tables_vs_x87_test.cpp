// The rank draw from its tables against the x87 logarithm and exponential it replaces.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

#include "evolution/rank_tables.h"
#include "evolution/ranked_generation.h"
#include "rank_tables/rank_table_writer.h"
#include "runtime/errors.h"
#include "x87/sample_count.h"
#include "x87/x87_reference.h"

namespace gasort {
namespace {

// The forces 1.01 to 10.00 in steps of one hundredth.
constexpr int kForces = 900;

// For example, index 0 gives 1.01 and index 899 gives 10.00.
double forceOf(int index) { return (101 + index) / 100.0; }

// A draw whose construction throws InvalidOperationError becomes nullopt, so a sum that does not
// fit counts as a result too. Other exceptions propagate.
std::optional<std::int64_t> boundOf(const auto& makeDraw) {
    try {
        return makeDraw().bound();
    } catch (const InvalidOperationError&) {
        return std::nullopt;
    }
}

// The largest population count whose weight sum fits, with its draw, for a force.
std::int32_t largestCount(double Q) {
    // The dereference relies on Q being one of the forces forceOf yields.
    const int hundredths = *forceHundredths(Q);
    // bounds has one entry for each count from 0 up to the largest that fits.
    return static_cast<std::int32_t>(rankTable(hundredths).bounds.size()) - 1;
}

TEST(RankTablesVsX87, EveryForceAndCountHasTheSameWeightSum) {
    int fitting = 0;
    for (int f = 0; f < kForces; ++f) {
        const double Q = forceOf(f);
        for (std::int32_t count = 0; count < 256; ++count) {
            const auto table = boundOf([&] { return RankDraw(Q, count); });
            const auto x87 = boundOf([&] { return x87::RankDraw(Q, count); });
            ASSERT_EQ(table, x87) << "force " << Q << ", count " << count;
            if (!table) continue;
            ++fitting;
            ASSERT_EQ(RankDraw(Q, count).singlePlace(), x87::RankDraw(Q, count).singlePlace())
                << "force " << Q << ", count " << count;
        }
    }
    // Of the 900 × 256 pairs, at least 30000 must fit, so a draw that fails everywhere cannot pass
    // by skipping.
    EXPECT_GT(fitting, 30'000);
}

TEST(RankTablesVsX87, EveryDrawNearEveryStepGivesTheSamePlace) {
    const auto span = static_cast<std::int64_t>(test::sampleCount("GASORT_X87_SPAN", 1000));
    std::uint64_t compared = 0;
    for (int f = 0; f < kForces; ++f) {
        const double Q = forceOf(f);
        const std::int32_t count = largestCount(Q);
        const RankDraw table(Q, count);
        const x87::RankDraw x87(Q, count);
        // Index 101 + f is the same number of hundredths as forceOf(f).
        const auto& thresholds = rankTable(101 + f).thresholds;
        for (std::int64_t threshold : thresholds) {
            // The window of draws around each threshold is clamped to 1..bound.
            const std::int64_t from = std::max<std::int64_t>(1, threshold - span);
            const std::int64_t to = std::min(table.bound(), threshold + span);
            for (std::int64_t Y = from; Y <= to; ++Y, ++compared) {
                ASSERT_EQ(table.placeOf(Y), x87.placeOf(Y)) << "force " << Q << ", draw " << Y;
            }
        }
    }
    EXPECT_GT(compared, 0u);
}

TEST(RankTablesVsX87, RandomDrawsGiveTheSamePlace) {
    const std::uint64_t samples = test::sampleCount("GASORT_X87_SAMPLES", 1'000'000);
    std::mt19937_64 engine(1217);
    for (std::uint64_t i = 0; i < samples; ++i) {
        const double Q = forceOf(static_cast<int>(engine() % kForces));
        const auto count = static_cast<std::int32_t>(engine() % (largestCount(Q) + 1));
        const RankDraw table(Q, count);
        // A zero bound would make the modulus below zero.
        if (table.bound() == 0) continue;
        // Draws spread over every order of magnitude up to the count's bound.
        const auto bits = static_cast<int>(engine() % 64);
        // Shifting right by 64 − bits keeps only the top bits, so the draw is below 2^bits, with
        // bits = 0 treated as 1. The modulus then maps it into 1..bound.
        const std::int64_t Y =
            1 + static_cast<std::int64_t>(engine() >> (64 - std::max(bits, 1))) % table.bound();
        ASSERT_EQ(table.placeOf(Y), x87::RankDraw(Q, count).placeOf(Y))
            << "force " << Q << ", count " << count << ", draw " << Y;
    }
}

TEST(RankTablesVsX87, RegeneratedTablesEqualTheCommittedFile) {
    std::ifstream committed(GASORT_RANK_TABLE_SOURCE, std::ios::binary);
    ASSERT_TRUE(committed) << GASORT_RANK_TABLE_SOURCE;
    std::ostringstream text;
    text << committed.rdbuf();
    // EXPECT_TRUE prints no operands, so a mismatch shows the hint instead of both files in full.
    EXPECT_TRUE(text.str() == rankTableSource(encodedRankTables()))
        << "regenerate with: make rank-tables";
}

TEST(RankTablesVsX87, ForceRangeHasTheSameBounds) {
    // The ends 1.01 and 10.0, their one-ulp neighbours, and values outside the range.
    for (double Q : {1.0, 1.01, 10.0, 10.01, 1.0099999999999998, 1.0100000000000002,
                     9.999999999999998, 10.000000000000002, -1.01, 0.0}) {
        EXPECT_EQ(forceInRange(Q), x87::forceInRange(Q)) << Q;
    }
    std::mt19937_64 engine(3);
    // The range runs a little past both ends, so values outside are tried as well.
    std::uniform_real_distribution<double> around(1.0, 10.1);
    for (int i = 0; i < 100'000; ++i) {
        const double Q = around(engine);
        ASSERT_EQ(forceInRange(Q), x87::forceInRange(Q)) << Q;
    }
}

}  // namespace
}  // namespace gasort
