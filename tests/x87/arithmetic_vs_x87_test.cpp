// The statistics and the decimal box's rounding against the x87 arithmetic they replace.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "record/statistics.h"
#include "window/float_spin_edit.h"
#include "x87/sample_count.h"
#include "x87/x87_reference.h"

namespace gasort {
namespace {

// ASSERT_EQ on doubles holds 0.0 == -0.0 and fails on any NaN. Comparing the raw bits instead
// demands the identical double, signed zero included.
std::uint64_t bitsOf(double value) { return std::bit_cast<std::uint64_t>(value); }

TEST(StatisticsVsX87, RandomPopulationsGiveTheSameFields) {
    const std::uint64_t samples = test::sampleCount("GASORT_X87_SAMPLES", 1'000'000);
    std::mt19937_64 engine(42);
    std::vector<std::int32_t> penalties;
    for (std::uint64_t i = 0; i < samples; ++i) {
        // The population size runs from 1 to 255, so it is never empty.
        penalties.resize(1 + engine() % 255);
        // Narrow spreads too: late in a run most penalties are equal or close.
        const auto low = static_cast<std::int32_t>(engine() % 127);
        // low is 0..126, so the modulus 127 − low is 1..127 and never zero. Every penalty stays
        // within low..126; for example, low = 120 allows spread 0..6 and penalties 120..126.
        const auto spread = static_cast<std::int32_t>(engine() % (127 - low));
        for (auto& E : penalties) E = low + static_cast<std::int32_t>(engine() % (spread + 1));
        const CycleStatistics soft = cycleStatistics(penalties);
        const CycleStatistics x87 = x87::cycleStatistics(penalties);
        ASSERT_EQ(bitsOf(soft.mean), bitsOf(x87.mean)) << "population " << i;
        ASSERT_EQ(bitsOf(soft.variance), bitsOf(x87.variance)) << "population " << i;
        ASSERT_EQ(bitsOf(soft.R_SIGMA), bitsOf(x87.R_SIGMA)) << "population " << i;
    }
}

TEST(HundredthsVsX87, RoundingGivesTheSameDouble) {
    std::vector<double> values{0.0,
                               -0.0,
                               1.005,
                               1.015,
                               1.105,
                               -1.105,
                               0.004999999999999999,
                               1e300,
                               -1e300,
                               1.7976931348623157e308,
                               4.9e-324,
                               123456789.125};
    std::mt19937_64 engine(5);
    for (int i = 0; i < 200'000; ++i) {
        // Doubles of every magnitude and the ones next to the ties of hundredths.
        const double any = std::bit_cast<double>(engine() & 0x7FEFFFFFFFFFFFFFull);
        // k + 0.5 hundredths with k below 100000; for example, k = 100 gives 1.005. Its neighbours
        // on either side are pushed as well.
        const double tie = (static_cast<double>(engine() % 100'000) + 0.5) / 100.0;
        values.push_back(any);
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(std::nextafter(tie, 1e9));
    }
    for (double v : values) {
        ASSERT_EQ(bitsOf(toHundredths(v)), bitsOf(x87::toHundredths(v))) << v;
    }
}

TEST(HundredthsVsX87, ManyClicksOfAnUnboundedBoxGiveTheSameValue) {
    std::mt19937_64 engine(11);
    for (int i = 0; i < 20'000; ++i) {
        // Whole hundredths from −10000.00 to 10000.00.
        const double start = static_cast<double>(engine() % 2'000'001) / 100.0 - 10'000.0;
        const std::uint64_t shift = engine() % 63;
        // engine() >> 2 is below 2^62, and the further shift of 0..62 spreads clicks from 1 up to
        // 2^62 over every magnitude. direction * clicks therefore cannot overflow int64.
        const auto clicks = static_cast<std::int64_t>((engine() >> 2) >> shift) + 1;
        const int direction = engine() % 2 == 0 ? 1 : -1;
        FloatSpinEdit box(0, 0, 0.01, start);
        box.userStep(direction * clicks);
        // The expected value is the extended sum start ± clicks·0.01, rounded once to double and
        // then to hundredths.
        const double want = x87::toHundredths(
            x87::steppedSum(start, direction, static_cast<std::uint64_t>(clicks), 0.01));
        ASSERT_EQ(bitsOf(box.Value()), bitsOf(want)) << start << " " << direction * clicks;
    }
}

}  // namespace
}  // namespace gasort
