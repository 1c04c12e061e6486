// The small rules behind the lab's messages and tables: nearest names and decimal spellings.
#include <gtest/gtest.h>

#include <sstream>

#include "lab/cli/control_list.h"
#include "lab/text/decimal_text.h"
#include "script/nearest_names.h"
#include "script/script.h"

namespace gasort {
namespace {

// Suggestions ignore case, as SWEEP shows, and a name too far from all of them, or an empty one,
// gets none.
TEST(NearestNames, SuggestsTheClosestFewOrNone) {
    const std::vector<std::string> commands = {"run",   "batch", "sweep",   "summary",
                                               "merge", "chart", "controls"};
    struct Case {
        const char* typed;
        std::vector<std::string> nearest;
    };
    for (const Case& c : {
             Case{"swep", {"sweep"}},
             Case{"SWEEP", {"sweep"}},
             Case{"mrege", {"merge"}},
             Case{"contrls", {"controls"}},
             Case{"fly", {}},
             Case{"", {}},
         }) {
        EXPECT_EQ(nearestNames(c.typed, commands), c.nearest) << c.typed;
    }
    // kitten to sitting takes three single-letter edits: k to s, e to i, and an added g.
    EXPECT_EQ(editDistance("kitten", "sitting"), 3u);
}

TEST(NearestNames, UnknownControlsGetTheNearestCaption) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (const Case& c : {
             Case{"tick \"Elitism\"",
                  "line 1: unknown control \"Elitism\" (did you mean \"Elitismus\"?)"},
             Case{"click \"Mix it\"",
                  "line 1: unknown control \"Mix it\" (did you mean \"Mix_it\"?)"},
             Case{"click Buton12", "line 1: unknown control Buton12 (did you mean Button12?)"},
             Case{"click Mix_it",
                  "line 1: unknown control Mix_it (captions go in double quotes: \"Mix_it\")"},
         }) {
        std::istringstream in(c.line);
        std::vector<Action> actions;
        // Quoted text is matched against captions and bare words against component names; a bare
        // word that is really a caption gets a hint to quote it rather than a suggestion.
        EXPECT_EQ(parseScript(in, actions), c.error) << c.line;
    }
}

TEST(ControlsListing, SaysWhatEachControlIsFor) {
    const std::string listing = controlsListing();
    for (const Control& c : controlTable()) {
        if (!isActionable(c.kind)) continue;
        EXPECT_FALSE(c.purpose.empty()) << c.component;
        // Each actionable control's purpose must appear in the listing on its own line, indented
        // by 16 spaces.
        EXPECT_NE(listing.find(std::string(16, ' ') + std::string(c.purpose) + "\n"),
                  std::string::npos)
            << c.component;
    }
}

// canonicalDecimal drops the plus sign, leading and trailing zeros and the sign of zero, and
// refuses exponents, nan, hex and lone signs or dots.
TEST(DecimalText, OneSpellingAndExactOrder) {
    struct Case {
        const char* text;
        const char* canonical;  // null: not a plain decimal
    };
    for (const Case& c :
         {Case{"1.10", "1.1"}, Case{"+01.5", "1.5"}, Case{"-0.0", "0"}, Case{".5", "0.5"},
          Case{"7.", "7"}, Case{"1.1e0", nullptr}, Case{"nan", nullptr}, Case{"0x10", nullptr},
          Case{".", nullptr}, Case{"--1", nullptr}, Case{"", nullptr}}) {
        const auto canonical = canonicalDecimal(c.text);
        EXPECT_EQ(canonical.has_value(), c.canonical != nullptr) << c.text;
        if (canonical && c.canonical) {
            EXPECT_EQ(*canonical, c.canonical) << c.text;
        }
    }
    EXPECT_LT(compareDecimals("1.05", "1.1"), 0);
    EXPECT_LT(compareDecimals("-2", "-1.5"), 0);
    // Both values are beyond what a double tells apart, so the order must come from the digits
    // themselves.
    EXPECT_GT(compareDecimals("12345678901234567890.1", "12345678901234567890"), 0);
    EXPECT_EQ(compareDecimals("3.25", "3.25"), 0);
    // A number of 400 nines is about 1e400, past the largest double of about 1.8e308, so no value
    // comes back.
    EXPECT_FALSE(decimalValue(std::string(400, '9')));
}

TEST(DecimalText, ScaledForTheStepsOfARange) {
    struct Case {
        const char* text;
        std::int64_t units;
        int decimals;  // -1: refused
    };
    // At most 6 decimals and 15 digits pass; "0000000000000001" is refused though its value is 1,
    // so the limit goes by the digits as typed.
    for (const Case& c :
         {Case{"1.10", 110, 2}, Case{"-0.5", -5, 1}, Case{"+7.", 7, 0}, Case{"0.000001", 1, 6},
          Case{"999999999999999", 999999999999999, 0}, Case{"1.1234567", 0, -1},
          Case{"0000000000000001", 0, -1}, Case{"1e3", 0, -1}, Case{"-", 0, -1}}) {
        // scaledDecimal gives an integer of units and a count of decimals: "1.10" is 110 units at
        // 2 decimals.
        const auto scaled = scaledDecimal(c.text);
        ASSERT_EQ(scaled.has_value(), c.decimals >= 0) << c.text;
        if (!scaled) continue;
        EXPECT_EQ(scaled->units, c.units) << c.text;
        EXPECT_EQ(scaled->decimals, c.decimals) << c.text;
    }
    // -0.5 held as -5 at 1 decimal is -500 at 3 decimals; scaledText writes units back with a
    // leading 0 before the point when needed.
    EXPECT_EQ(unitsAt({-5, 1}, 3), -500);
    EXPECT_EQ(scaledText(-105, 2), "-1.05");
    EXPECT_EQ(scaledText(5, 3), "0.005");
    EXPECT_EQ(scaledText(120, 0), "120");
}

}  // namespace
}  // namespace gasort
