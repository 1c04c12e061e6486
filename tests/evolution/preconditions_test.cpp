#include <gtest/gtest.h>

#include "evolution/ranked_generation.h"
#include "evolution/tournament.h"
#include "record/statistics.h"
#include "support/fixtures.h"

namespace gasort {
namespace {

// A kernel called outside its precondition would loop for ever or read past the population;
// debug builds (the sanitized one among them) stop at the assertion instead.
TEST(KernelPreconditionsDeathTest, CallsBelowTheRequiredSizeStop) {
#if defined(NDEBUG) || !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "assertions are off in this build, or no child processes on this platform";
#else
    Store store;
    Generator random(0);
    test::setPenalties(store, {5, 7});
    EXPECT_DEATH(tournament2Loser(store, random), "kTournament2MinPopulation");
    EXPECT_DEATH(eliminateWorse(store, 1, 3), "Y <= store.POCET");
    test::setPenalties(store, {5, 7, 9, 11, 13});
    EXPECT_DEATH(tournament4Crossover(store, random), "kTournament4MinPopulation");
    EXPECT_DEATH(drawParents(RankDraw(1.01, 4), random, false), "singlePlace");
    EXPECT_DEATH(cycleStatistics({}), "empty");
#endif
}

}  // namespace
}  // namespace gasort
