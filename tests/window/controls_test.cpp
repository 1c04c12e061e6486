/*
 * Tests the standalone window controls without a form. A parameter table drives the integer
 * SpinEdit rules: each case builds a box, applies one action, and compares its bounds and value.
 * Loops then check that a multi-click step always ends where the same number of single clicks
 * would, and that step counts far beyond 32 bits still reach the limits. The remaining tests cover
 * change and show notifications, two-decimal values in FloatSpinEdit with either decimal
 * separator, and the change events of CheckBox and TrackBar.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>

#include "window/check_box.h"
#include "window/float_spin_edit.h"
#include "window/spin_edit.h"
#include "window/track_bar.h"

namespace gasort {
namespace {

// One case: the starting bounds and value, a single action on the box, then the bounds and value
// expected afterwards.
struct SpinCase {
    const char* name;
    std::int32_t min, max, value;
    std::function<void(SpinEdit&)> action;
    std::int32_t wantMin, wantMax, wantValue;
};

// Test lists and failure messages show a case by its name rather than its bytes.
void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class SpinEditRules : public testing::TestWithParam<SpinCase> {};

// Every case is checked on all three values, so a case that only moves a bound also proves whether
// the value was clamped.
TEST_P(SpinEditRules, SettleAsTheLogicExpects) {
    const SpinCase& c = GetParam();
    SpinEdit box(c.min, c.max, c.value);
    c.action(box);
    EXPECT_EQ(box.MinValue(), c.wantMin);
    EXPECT_EQ(box.MaxValue(), c.wantMax);
    EXPECT_EQ(box.Value(), c.wantValue);
}

// Equal bounds switch clamping off. In maxBelowMinIsRaised, setMaxValue(0) raises max to min 1,
// and the value 11 stays because the bounds are now 1..1. In minUpToEqualKeepsZero, 0 stays for
// the same reason. 2147483648 is one past INT_MAX, so it is refused and 5 stays, while
// "-2147483648" is accepted as INT_MIN. The name lambda turns each case name into the gtest test
// name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpinEditRules,
    testing::Values(
        SpinCase{"maxDownClamps", 1, 11, 15, [](SpinEdit& b) { b.setMaxValue(8); }, 1, 8, 8},
        SpinCase{"maxUpKeeps", 1, 11, 11, [](SpinEdit& b) { b.setMaxValue(20); }, 1, 20, 11},
        SpinCase{"maxBelowMinIsRaised", 1, 11, 11, [](SpinEdit& b) { b.setMaxValue(0); }, 1, 1, 11},
        SpinCase{"equalBoundsDoNotClamp", 1, 11, 11, [](SpinEdit& b) { b.setMaxValue(1); }, 1, 1,
                 11},
        SpinCase{"minUpLiftsZero", 0, 20, 0, [](SpinEdit& b) { b.setMinValue(1); }, 1, 20, 1},
        SpinCase{"minUpToEqualKeepsZero", 0, 1, 0, [](SpinEdit& b) { b.setMinValue(1); }, 1, 1, 0},
        SpinCase{"valueClamped", 1, 20, 5, [](SpinEdit& b) { b.setValue(50); }, 1, 20, 20},
        SpinCase{"valueKeptAtEqualBounds", 1, 1, 5, [](SpinEdit& b) { b.setValue(50); }, 1, 1, 50},
        SpinCase{"typedClamped", 1, 20, 5, [](SpinEdit& b) { b.userType(" 50 "); }, 1, 20, 20},
        SpinCase{"typedNegative", 1, 20, 5, [](SpinEdit& b) { b.userType("-3"); }, 1, 20, 1},
        SpinCase{"typedKeptAtEqualBounds", 1, 1, 5, [](SpinEdit& b) { b.userType("-300"); }, 1, 1,
                 -300},
        SpinCase{"typedNotANumber", 1, 20, 5, [](SpinEdit& b) { b.userType("1x"); }, 1, 20, 5},
        SpinCase{"typedEmpty", 1, 20, 5, [](SpinEdit& b) { b.userType("  "); }, 1, 20, 5},
        SpinCase{"typedBeyond32Bits", 1, 1, 5, [](SpinEdit& b) { b.userType("2147483648"); }, 1, 1,
                 5},
        SpinCase{"typedIntMin", 1, 1, 5, [](SpinEdit& b) { b.userType("-2147483648"); }, 1, 1,
                 INT_MIN},
        SpinCase{"steppedClamped", 1, 20, 19, [](SpinEdit& b) { b.userStep(3); }, 1, 20, 20},
        SpinCase{"stepBeyond32BitsRefused", 1, 1, INT_MAX, [](SpinEdit& b) { b.userStep(1); }, 1, 1,
                 INT_MAX}),
    [](const auto& info) { return info.param.name; });

// A run of clicks ends where the same number of single clicks ends, whatever the bounds.
TEST(SpinEdit, SeveralClicksAreSeveralSingleClicks) {
    struct Bounds {
        std::int32_t min, max;
    };
    // The bounds cover a normal range, equal bounds (no clamping), reversed bounds 5..2 and the
    // full 32-bit range.
    for (const Bounds b : {Bounds{1, 11}, Bounds{1, 1}, Bounds{5, 2}, Bounds{INT_MIN, INT_MAX}}) {
        // Starts within 3 of INT_MIN and INT_MAX make the 12-click runs cross the 32-bit limits.
        for (const std::int32_t start :
             {INT_MIN, INT_MIN + 3, -4, 0, 1, 6, 11, 14, INT_MAX - 3, INT_MAX}) {
            for (const std::int64_t steps : {-12, -5, -1, 1, 2, 5, 12}) {
                SpinEdit several(b.min, b.max, start);
                SpinEdit single(b.min, b.max, start);
                several.userStep(steps);
                // The loop runs |steps| single clicks in the direction of the sign.
                for (std::int64_t i = 0; i < (steps < 0 ? -steps : steps); ++i) {
                    single.userStep(steps < 0 ? -1 : 1);
                }
                EXPECT_EQ(several.Value(), single.Value())
                    << b.min << ".." << b.max << " from " << start << " by " << steps;
            }
        }
    }
}

// With equal bounds the box is unclamped, so only the 32-bit limits stop it. 4294967297 is 2^32+1,
// which would become +1 if cut to 32 bits, so reaching 120 shows the full count was used.
// -4294967296 would become 0, which would leave 120 in place.
TEST(SpinEdit, ClickCountsOfAnySizeReachTheLimit) {
    SpinEdit free(1, 1, INT_MIN);
    free.userStep(INT64_MAX);
    EXPECT_EQ(free.Value(), INT_MAX);
    free.userStep(INT64_MIN);
    EXPECT_EQ(free.Value(), INT_MIN);
    SpinEdit bounded(0, 120, 20);
    bounded.userStep(4294967297);
    EXPECT_EQ(bounded.Value(), 120);
    bounded.userStep(-4294967296);
    EXPECT_EQ(bounded.Value(), 0);
}

// Writing a value or bound equal to the current one must raise neither notification. Only onShow
// is counted before the real change.
TEST(SpinEdit, WritingTheSameNumberDoesNothing) {
    SpinEdit box(1, 11, 11);
    int shown = 0;
    int changed = 0;
    box.onShow = [&] { ++shown; };
    box.OnChange = [&] { ++changed; };
    box.setValue(11);
    box.setMinValue(1);
    box.setMaxValue(11);
    EXPECT_EQ(shown, 0);
    box.setMaxValue(8);  // pulls the value down: shown and changed
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(changed, 1);
}

// Arguments are the lower bound 1.01, the upper bound 10, the step 0.01 and the start value 1.1.
// The text always has two decimals and uses the separator passed in.
TEST(FloatSpinEdit, HoldsTwoDecimalValuesWithinItsBounds) {
    FloatSpinEdit box(1.01, 10, 0.01, 1.1);
    EXPECT_EQ(box.text('.'), "1.10");
    EXPECT_EQ(box.text(','), "1,10");
    box.userType("1.105", '.');  // the double just below 1.105
    EXPECT_EQ(box.Value(), 1.10);
    box.userType("1,125", ',');  // a true tie goes away from zero
    EXPECT_EQ(box.Value(), 1.13);
    box.userType("0.5", '.');
    EXPECT_EQ(box.Value(), 1.01);
    box.userType("12", '.');
    EXPECT_EQ(box.Value(), 10.0);
    box.userType("abc", '.');
    EXPECT_EQ(box.Value(), 10.0);
    box.userType("2,5", '.');  // not a number with "." as separator
    EXPECT_EQ(box.Value(), 10.0);
}

// Three steps up and three down must land exactly on the doubles 1.13 and 1.1, so steps may not
// pile up rounding error. -100 clamps to 1.01.
TEST(FloatSpinEdit, StepsReturnExactly) {
    FloatSpinEdit box(1.01, 10, 0.01, 1.1);
    box.userStep(1);
    box.userStep(1);
    box.userStep(1);
    EXPECT_EQ(box.Value(), 1.13);
    box.userStep(-1);
    box.userStep(-1);
    box.userStep(-1);
    EXPECT_EQ(box.Value(), 1.1);
    box.userStep(-100);
    EXPECT_EQ(box.Value(), 1.01);
}

TEST(FloatSpinEdit, SeveralClicksAreSeveralSingleClicks) {
    // The ±1000 runs exceed the 899-hundredth span, so every start is clamped at both ends.
    for (const double start : {1.01, 1.1, 5.55, 9.97, 10.0}) {
        for (const std::int64_t steps : {-1000, -7, -1, 1, 3, 7, 1000}) {
            FloatSpinEdit several(1.01, 10, 0.01, start);
            FloatSpinEdit single(1.01, 10, 0.01, start);
            several.userStep(steps);
            for (std::int64_t i = 0; i < (steps < 0 ? -steps : steps); ++i) {
                single.userStep(steps < 0 ? -1 : 1);
            }
            EXPECT_EQ(several.Value(), single.Value()) << "from " << start << " by " << steps;
        }
    }
    FloatSpinEdit box(1.01, 10, 0.01, 1.1);
    box.userStep(INT64_MAX);
    EXPECT_EQ(box.Value(), 10.0);
    box.userStep(INT64_MIN);
    EXPECT_EQ(box.Value(), 1.01);
}

// The handler reads Checked(), so the recorded true, false shows the new state is already set when
// OnChange runs. Repeating the current state fires nothing.
TEST(CheckBox, RaisesItsChangeInsideTheWriteOnlyOnAChange) {
    CheckBox box;
    std::vector<bool> seen;
    box.OnChange = [&] { seen.push_back(box.Checked()); };
    box.setChecked(false);
    EXPECT_TRUE(seen.empty());
    box.setChecked(true);
    box.setChecked(true);
    box.setChecked(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Moving to the current position 100 raises no change. 500 and -4 clamp to 200 and 0, which gives
// two changes.
TEST(TrackBar, MovesWithinItsRangeAndReportsNewPositions) {
    TrackBar bar(200, 50, 100);
    int changes = 0;
    bar.OnChange = [&] { ++changes; };
    bar.userMove(100);
    EXPECT_EQ(changes, 0);
    bar.userMove(500);
    EXPECT_EQ(bar.Position(), 200);
    bar.userMove(-4);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace gasort
