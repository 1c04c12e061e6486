#include "runtime/mt19937.h"

#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "runtime/mt19937_renewal.h"
#include "runtime/random.h"

namespace gasort {
namespace {

// Draws `count` outputs from both engines and reports the first that differs, if any.
::testing::AssertionResult sameOutputs(std::uint32_t seed, std::uint64_t count) {
    Mt19937 fast(seed);
    std::mt19937 reference(seed);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint32_t expected = static_cast<std::uint32_t>(reference());
        const std::uint32_t drawn = fast();
        if (drawn != expected) {
            return ::testing::AssertionFailure() << "seed " << seed << ", output " << i << ": "
                                                 << drawn << " instead of " << expected;
        }
    }
    if (fast.drawn() != count) {
        return ::testing::AssertionFailure() << "counted " << fast.drawn() << " of " << count;
    }
    return ::testing::AssertionSuccess();
}

#ifdef __EMSCRIPTEN__
// Under node the program sees emscripten's own environment, not the shell's: the count is read
// from node's. Negative when the variable is not set.
// clang-format off
EM_JS(double, nodeSpan, (), {
    const text = typeof process !== 'undefined' ? process.env.GASORT_MT19937_OUTPUTS : undefined;
    return text === undefined ? -1 : Number(text);
});
// clang-format on
#endif

// How many outputs the long comparison draws per seed: GASORT_MT19937_OUTPUTS, or ten million
// (about 16,000 renewals) in the regular suite.
std::uint64_t longSpan() {
#ifdef __EMSCRIPTEN__
    const double span = nodeSpan();
    if (span >= 0) return static_cast<std::uint64_t>(span);
#endif
    const char* text = std::getenv("GASORT_MT19937_OUTPUTS");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 10'000'000;
}

TEST(Mt19937, SameOutputsAsTheStandardEngineOverALongSpan) {
    const std::uint64_t count = longSpan();
    for (std::uint32_t seed : {0u, 5489u, 4294967295u}) EXPECT_TRUE(sameOutputs(seed, count));
}

// Every seed that the program (0), the tests (searches start at 1) and the lab's batches and
// sweeps here use, and the edges of the seed range, through three renewals and a part.
TEST(Mt19937, SameOutputsAsTheStandardEngineForEverySeedInUse) {
    constexpr std::uint64_t kOutputs = 3 * 624 + 100;
    std::vector<std::uint32_t> seeds = {2147483647u, 2147483648u, 4294967294u, 4294967295u};
    for (std::uint32_t seed = 0; seed <= 10'000; ++seed) seeds.push_back(seed);
    for (std::uint32_t seed : seeds) ASSERT_TRUE(sameOutputs(seed, kOutputs));
}

// The renewal one word at a time (the fallback of processors without a vector unit) and as
// wide as this build goes, from states whose words have every combination of the bits that
// the twist reads: the top bit, the low bit and the rest.
TEST(Mt19937, VectorAndScalarRenewalsAgree) {
    std::mt19937 fill(12345);
    const std::uint32_t patterns[] = {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0x80000001u, 0xFFFFFFFFu};
    for (int round = 0; round < 8; ++round) {
        std::uint32_t wide[mt19937::kWords];
        for (int i = 0; i < mt19937::kWords; ++i) {
            wide[i] =
                round < 2 ? patterns[(i * (round + 1)) % 6] : static_cast<std::uint32_t>(fill());
        }
        std::uint32_t narrow[mt19937::kWords];
        std::copy(wide, wide + mt19937::kWords, narrow);
        std::uint32_t wideOut[mt19937::kWords];
        std::uint32_t narrowOut[mt19937::kWords];
        for (int renewal = 0; renewal < 3; ++renewal) {
            mt19937::renew<lanes::Words>(wide, wideOut);
            mt19937::renew<std::uint32_t>(narrow, narrowOut);
            ASSERT_TRUE(std::equal(wide, wide + mt19937::kWords, narrow)) << round;
            ASSERT_TRUE(std::equal(wideOut, wideOut + mt19937::kWords, narrowOut)) << round;
        }
    }
}

// A copy goes on from where the original stood, as the benchmarks' restarts need.
TEST(Mt19937, ACopyContinuesTheSequence) {
    Generator original(7);
    for (int i = 0; i < 700; ++i) original.Random(10);
    Generator copy = original;
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(copy.Random(1000), original.Random(1000));
    EXPECT_EQ(copy.outputs(), 1700u);
}

}  // namespace
}  // namespace gasort
