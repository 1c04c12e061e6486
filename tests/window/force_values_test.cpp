// The rank draw has tables for the forces 1.01, 1.02, ..., 10.00 only: whatever the user types
// or steps, the force box holds one of them, so every force that passes the range check has a
// table.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "evolution/rank_tables.h"
#include "evolution/ranked_generation.h"
#include "window/ga_unit1.h"

namespace gasort {
namespace {

// A force the draw can take: in range and with a table.
::testing::AssertionResult drawable(double Q) {
    if (forceInRange(Q) && forceHundredths(Q)) return ::testing::AssertionSuccess();
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", Q);
    return ::testing::AssertionFailure() << "the box holds " << text;
}

TEST(ForceValues, EveryTwoDecimalForceHasItsTable) {
    for (int hundredths = 101; hundredths <= 1000; ++hundredths) {
        ASSERT_EQ(forceHundredths(hundredths / 100.0), hundredths);
    }
    for (double other : {1.0, 10.01, 1.015, 1.0100000000000002, 5.5 + 1e-12}) {
        EXPECT_FALSE(forceHundredths(other)) << other;
    }
}

TEST(ForceValues, TypedSteppedAndClampedValuesAreAlwaysTwoDecimalForces) {
    TForm1 form;
    FloatSpinEdit& box = form.FloatSpinEdit1;
    std::mt19937_64 engine(2026);
    const char* const fixedTexts[] = {"1.005",    "1.0049999", "9.995",    "10.004999",
                                      "1e1",      "1.01e0",    "-3",       "1e400",
                                      "0.000001", "5,555",     "  7.777 ", "1.0100000000000001"};
    for (const char* text : fixedTexts) {
        box.userType(text, '.');
        box.userType(text, ',');
        ASSERT_TRUE(drawable(box.Value())) << "after typing " << text;
    }
    for (int i = 0; i < 50'000; ++i) {
        if (engine() % 2 == 0) {
            // Numbers with up to 17 digits, either separator, any magnitude near the range.
            char text[48];
            const double value = std::ldexp(static_cast<double>(engine() >> 11), -49) *
                                 (engine() % 8 == 0 ? 100 : 1);
            std::snprintf(text, sizeof text, "%.*f", static_cast<int>(engine() % 18), value);
            const char separator = engine() % 2 == 0 ? '.' : ',';
            for (char& c : text) c = c == '.' ? separator : c;
            box.userType(text, separator);
        } else {
            box.userStep(static_cast<std::int64_t>(engine() % 2001) - 1000);
        }
        ASSERT_TRUE(drawable(box.Value())) << "after action " << i;
    }
}

TEST(ForceValues, AnyOtherForceIsRefusedByName) {
    EXPECT_THROW(RankDraw(1.015, 20), std::logic_error);
    EXPECT_NO_THROW(RankDraw(1.02, 20));
}

}  // namespace
}  // namespace gasort
