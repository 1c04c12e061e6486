/*
 * Tests record lines. recordLineBest and recordLineRest build one ';'-separated line per cycle,
 * ending with a 0 field and CRLF. readRecord parses such lines back into CycleRecord values and
 * names the first malformed line. cycleStatistics gives the sum, sum of squares, mean, population
 * variance and R_SIGMA of a population's penalties.
 */
#include "record/record_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace gasort {
namespace {

// The bestCount field is the number of penalties equal to the smallest one, found here by a plain
// scan.
std::string line(std::int32_t best, const std::vector<std::int32_t>& penalties, char separator) {
    const CycleStatistics s = cycleStatistics(penalties);
    std::int32_t minimum = penalties.front();
    for (auto E : penalties) minimum = std::min(minimum, E);
    return recordLineBest(best) +
           recordLineRest(s, penalties, countEqual(penalties, minimum), separator);
}

TEST(RecordLine, WorkedExampleInBothSeparators) {
    // For 10,10,21,35 the sum is 76 and the mean is 19. The variance is 1866/4 - 19² = 105.5, and
    // the ratio is sqrt(105.5)/19. Then come count 4, bestCount 2, the four penalties and the
    // closing 0.
    EXPECT_EQ(line(10, {10, 10, 21, 35}, '.'),
              "10;105.5;19;0.540595752215109;4;2;10;10;21;35;0\r\n");
    EXPECT_EQ(line(10, {10, 10, 21, 35}, ','),
              "10;105,5;19;0,540595752215109;4;2;10;10;21;35;0\r\n");
}

TEST(RecordLine, SmallAndFlatPopulations) {
    // One penalty gives variance and ratio 0. An all-zero population writes its ratio as 0 rather
    // than the 0/0 its mean would give.
    EXPECT_EQ(line(27, {27}, '.'), "27;0;27;0;1;1;27;0\r\n");
    EXPECT_EQ(line(0, {0, 0, 0}, '.'), "0;0;0;0;3;3;0;0;0;0\r\n");
}

TEST(RecordLine, FieldCountFollowsThePopulation) {
    const std::vector<std::int32_t> penalties(120, 63);
    const std::string text = line(63, penalties, '.');
    // 6 leading fields, 120 penalties and the closing 0 make 127 fields, so 126 separators.
    EXPECT_EQ(std::count(text.begin(), text.end(), ';'), 126);
}

TEST(RecordLine, ReadsBackWhatIsWritten) {
    for (char separator : {'.', ','}) {
        std::istringstream in(line(10, {10, 10, 21, 35}, separator) + line(27, {27}, separator));
        std::vector<CycleRecord> cycles;
        std::string error;
        // Lines written under either decimal separator read back to the same values.
        ASSERT_TRUE(readRecord(in, cycles, error)) << error;
        ASSERT_EQ(cycles.size(), 2u);
        EXPECT_EQ(cycles[0].best, 10);
        EXPECT_EQ(cycles[0].variance, 105.5);
        EXPECT_EQ(cycles[0].mean, 19);
        EXPECT_EQ(cycles[0].count, 4);
        EXPECT_EQ(cycles[0].bestCount, 2);
        EXPECT_EQ(cycles[1].best, 27);
    }
}

TEST(RecordLine, ReadingRejectsMalformedLines) {
    struct Case {
        const char* text;
        const char* error;
    };
    for (const Case& c : {
             // The cases are: no closing 0, a count of 5 with four penalties, a bad second line
             // after a good first, commas as field separators, and an empty stream.
             Case{"10;105.5;19;0.5;4;2;10;10;21;35\r\n",
                  "line 1: the line does not end with the field 0"},
             Case{"10;105.5;19;0.5;5;2;10;10;21;35;0\r\n",
                  "line 1: the number of penalties differs from the count"},
             Case{"27;0;27;0;1;1;27;0\r\nx;1;1;1;1;1;1;0\r\n",
                  "line 2: the best E is not a whole number"},
             Case{"10,105.5,19,0.5,1,1,10,0\r\n", "line 1: fields are separated by ';', not ','"},
             Case{"", "the record holds no line"},
         }) {
        std::istringstream in(c.text);
        std::vector<CycleRecord> cycles;
        std::string error;
        EXPECT_FALSE(readRecord(in, cycles, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

TEST(CycleStatistics, EqualValuesGiveExactlyZeroVariance) {
    for (std::int32_t E : {1, 7, 63, 99, 126}) {
        for (std::size_t n : {1u, 3u, 7u, 120u, 255u}) {
            const std::vector<std::int32_t> penalties(n, E);
            const CycleStatistics s = cycleStatistics(penalties);
            // Equal values must give exactly zero, not a rounding residue, across counts up to
            // 255.
            ASSERT_EQ(s.variance, 0.0) << E << " x " << n;
            ASSERT_EQ(s.mean, E);
            ASSERT_EQ(s.R_SIGMA, 0.0);
        }
    }
}

TEST(CycleStatistics, SumsAndSpread) {
    const CycleStatistics s = cycleStatistics(std::vector<std::int32_t>{10, 10, 21, 35});
    // SE is the sum 76 and SE2 the sum of squares 100+100+441+1225 = 1866.
    EXPECT_EQ(s.SE, 76);
    EXPECT_EQ(s.SE2, 1866);
    EXPECT_EQ(s.mean, 19);
    EXPECT_EQ(s.variance, 105.5);
}

}  // namespace
}  // namespace gasort
