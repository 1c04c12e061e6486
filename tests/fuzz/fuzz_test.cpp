#include <gtest/gtest.h>

#include <cstdlib>

#include "fuzz/action_fuzzer.h"
#include "support/scratch.h"

namespace gasort::test {
namespace {

// GASORT_FUZZ_ACTIONS sets the number of actions per seed (the sanitizer run in CI raises it).
std::uint64_t actionsPerSeed() {
    const char* text = std::getenv("GASORT_FUZZ_ACTIONS");
    return text != nullptr ? std::strtoull(text, nullptr, 10) : 5000;
}

// The default run, long enough for every seed to reach each state below.
constexpr std::uint64_t kActionsForCoverage = 5000;

TEST(Fuzz, RandomUserActionsKeepTheInvariants) {
    const ScratchDir scratch;
    for (std::uint64_t seed : {1u, 2u}) {
        ActionFuzzer fuzzer(seed, scratch.path / ("seed" + std::to_string(seed)));
        EXPECT_EQ(fuzzer.run(actionsPerSeed() / 2), "") << "seed " << seed;
        // The interesting states must come up, or the fuzzing proves little; a short run
        // (a quick check by hand) is not expected to reach them all.
        const bool longEnough = actionsPerSeed() >= kActionsForCoverage;
        for (const char* state :
             {"state: empty population", "state: 250 or more", "state: elitism on",
              "error: floating point", "record: line checked"}) {
            if (longEnough) {
                EXPECT_GT(fuzzer.tally().count(state), 0u) << state << ", seed " << seed;
            }
        }
    }
}

}  // namespace
}  // namespace gasort::test
