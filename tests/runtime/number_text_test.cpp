/*
 * Tests the text forms of numbers. floatText writes a double in general form with at most 15
 * significant digits and the chosen decimal separator. It uses fixed notation from 0.00001 up to
 * just below 1E15, and E notation outside that range. integerText writes plain decimal.
 * roundHalfEven sends ties to even and throws InvalidOperationError on NaN or beyond the 64-bit
 * range.
 */
#include "runtime/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "runtime/rounding.h"

namespace gasort {
namespace {

// One named case; the instantiation's lambda uses name as the test's suffix.
struct FloatCase {
    const char* name;
    double value;
    char separator;
    const char* text;
};

// Test lists and failure messages show a case by its name rather than its bytes.
void PrintTo(const FloatCase& c, std::ostream* out) { *out << c.name; }

class FloatText : public testing::TestWithParam<FloatCase> {};

TEST_P(FloatText, GeneralFormWith15Digits) {
    EXPECT_EQ(floatText(GetParam().value, GetParam().separator), GetParam().text);
}

// The boundary pairs 0.00001/1E-6 and 999999999999999/1E15 pin where fixed notation gives way to E
// notation.
INSTANTIATE_TEST_SUITE_P(
    Cases, FloatText,
    testing::Values(FloatCase{"zero", 0.0, '.', "0"}, FloatCase{"whole", 19.0, '.', "19"},
                    FloatCase{"half", 105.5, '.', "105.5"}, FloatCase{"comma", 105.5, ',', "105,5"},
                    FloatCase{"fifteenDigits", std::sqrt(105.5) / 19, '.', "0.540595752215109"},
                    FloatCase{"negative", -2.25, '.', "-2.25"},
                    FloatCase{"smallestFixed", 0.00001, '.', "0.00001"},
                    FloatCase{"belowFixed", 0.000001, '.', "1E-6"},
                    FloatCase{"belowFixedWithFraction", 0.0000015, ',', "1,5E-6"},
                    FloatCase{"largestFixed", 999999999999999.0, '.', "999999999999999"},
                    FloatCase{"fromE15", 1e15, '.', "1E15"},
                    FloatCase{"large", 1.5e20, '.', "1.5E20"},
                    FloatCase{"third", 1.0 / 3, '.', "0.333333333333333"}),
    [](const auto& info) { return info.param.name; });

TEST(IntegerText, PlainDecimal) {
    EXPECT_EQ(integerText(0), "0");
    EXPECT_EQ(integerText(-27), "-27");
    EXPECT_EQ(integerText(2147483647), "2147483647");
}

// -0.5 goes to 0, and 9.2e18 still lies inside the signed 64-bit range, whose top is about
// 9.22e18.
TEST(RoundHalfEven, HalvesGoToEven) {
    EXPECT_EQ(roundHalfEven(0.5), 0);
    EXPECT_EQ(roundHalfEven(1.5), 2);
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(-0.5), 0);
    EXPECT_EQ(roundHalfEven(2.4999), 2);
    EXPECT_EQ(roundHalfEven(9.2e18), 9200000000000000000LL);
}

TEST(RoundHalfEven, FailsBeyond64Bits) {
    // 9223372036854775808.0 is 2^63, one past the largest signed 64-bit value.
    EXPECT_THROW(roundHalfEven(9223372036854775808.0), InvalidOperationError);
    EXPECT_THROW(roundHalfEven(std::nan("")), InvalidOperationError);
    // The catch takes RuntimeError, so InvalidOperationError must derive from it for this check to
    // run.
    try {
        roundHalfEven(1e30);
    } catch (const RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Invalid floating point operation");
    }
}

}  // namespace
}  // namespace gasort
