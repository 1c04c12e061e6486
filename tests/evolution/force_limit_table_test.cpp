// The README and gasort(1) print the largest force that "Crossover" and "do_Roulette" take
// for a few population sizes before the weight sum of the rank draw no longer fits and the
// error box appears. The table is computed here with the rank draw itself, so that the
// printed one cannot go stale.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "evolution/ranked_generation.h"
#include "runtime/errors.h"
#include "support/scratch.h"

namespace gasort {
namespace {

// The largest force of the spin box (1.01 to 10 in hundredths) with which `repetitions`
// repetitions of the ranked crossover generation get their draws, starting from
// `individuals`: every repetition ranks the two children of the one before as well.
double largestForce(int individuals, int repetitions) {
    for (int hundredths = 1000; hundredths >= 101; --hundredths) {
        const double Q = hundredths / 100.0;
        try {
            for (int bred = 0; bred < repetitions; ++bred) RankDraw(Q, individuals + 2 * bred);
            return Q;
        } catch (const InvalidOperationError&) {
        }
    }
    return 0;
}

struct Limit {
    int individuals;
    double crossover;  // "Crossover" with "repeat:" at its start value, 5
    double roulette;   // "do_Roulette", which breeds half the population (at most 63 pairs)
};

std::vector<Limit> limits() {
    std::vector<Limit> rows;
    for (const int individuals : {10, 20, 30, 50, 80, 120}) {
        rows.push_back({individuals, largestForce(individuals, 5),
                        largestForce(individuals, std::min(individuals / 2, 63))});
    }
    return rows;
}

std::string line(const char* format, const Limit& row) {
    char text[100];
    std::snprintf(text, sizeof text, format, row.individuals, row.crossover, row.roulette);
    return text;
}

TEST(ForceLimitTable, BoundsOfTheRankedGeneration) {
    // Force 10 ranks 19 individuals, but not the 21 of a second repetition; force 2 fails
    // with 64 individuals.
    EXPECT_EQ(largestForce(19, 1), 10.0);
    EXPECT_LT(largestForce(19, 2), 10.0);
    EXPECT_LT(largestForce(64, 1), 2.0);
}

TEST(ForceLimitTable, ReadmeAndManualPagePrintIt) {
    std::string readme =
        "| Individuals | \"Crossover\" (\"repeat:\" 5) | \"do_Roulette\" |\n"
        "|---|---|---|\n";
    std::string page = ".EX\nindividuals   Crossover (repeat: 5)   do_Roulette\n";
    for (const Limit& row : limits()) {
        readme += line("| %d | %.2f | %.2f |\n", row);
        page += line("%11d%24.2f%14.2f\n", row);
    }
    page += ".EE\n";
    EXPECT_NE(test::readFile(GASORT_README).find(readme), std::string::npos)
        << "README.md should hold the table\n"
        << readme;
    EXPECT_NE(test::readFile(GASORT_MANUAL_PAGE).find(page), std::string::npos)
        << "packaging/gasort.1 should hold the table\n"
        << page;
}

}  // namespace
}  // namespace gasort
