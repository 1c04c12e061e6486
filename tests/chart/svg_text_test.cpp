// The text of a chart's numbers and names: exact, and well formed whatever the name holds.
#include "chart/svg_text.h"

#include <gtest/gtest.h>

namespace gasort {
namespace {

// Tenths is a count of tenths, so 3683 gives 368.3, while 4300 gives 430 with no ".0". The last
// value has nineteen digits, and its final ".1" must still come out exactly.
TEST(SvgText, TenthsAreWrittenWithoutATrailingZero) {
    struct Case {
        Tenths value;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "0"}, Case{5, "0.5"}, Case{-5, "-0.5"}, Case{4300, "430"}, Case{3683, "368.3"},
          Case{-12340, "-1234"}, Case{9'000'000'000'000'001, "900000000000000.1"}}) {
        std::string text;
        appendTenths(text, c.value);
        EXPECT_EQ(text, c.text) << c.value;
    }
}

// The text is alpha/255 rounded to three places with trailing zeros dropped. For example, 60/255 =
// 0.2352… gives 0.235, 51/255 is exactly 0.2, and 1/255 = 0.0039… rounds up to 0.004.
TEST(SvgText, AlphaIsAShareOf255WithThreeDecimals) {
    struct Case {
        int alpha;
        const char* text;
    };
    for (const Case& c : {Case{60, "0.235"}, Case{255, "1"}, Case{0, "0"}, Case{51, "0.2"},
                          Case{128, "0.502"}, Case{1, "0.004"}}) {
        std::string text;
        appendAlpha(text, c.alpha);
        EXPECT_EQ(text, c.text) << c.alpha;
    }
}

TEST(SvgText, NamesAreEscapedAndKeptWellFormed) {
    struct Case {
        const char* name;
        std::string text;
        std::string escaped;
        std::size_t characters;
    };
    // Each rejected byte is replaced by this one sequence: a stray byte, every byte of a cut,
    // overlong or surrogate sequence, and each control (tab, DEL, NUL). characterCount counts
    // every replacement as one character, so "a cut sequence" is 3 and "controls" is 6.
    const std::string bad = "\xEF\xBF\xBD";
    for (const Case& c : {
             // Markup characters become entities, and the count is of characters, not of output
             // bytes. That gives 12 here, and the accents case has 14 though it holds more bytes.
             Case{"markup", "a<b>&\"c\".csv", "a&lt;b&gt;&amp;&quot;c&quot;.csv", 12},
             Case{"accents kept", "V\xC3\xBDsledek \xE2\x82\xAC.csv",
                  "V\xC3\xBDsledek \xE2\x82\xAC.csv", 14},
             Case{"a stray byte",
                  "a\xFF"
                  "b",
                  "a" + bad + "b", 3},
             Case{"a cut sequence", "a\xE2\x82", "a" + bad + bad, 3},
             Case{"an overlong slash", "\xC0\xAF", bad + bad, 2},
             Case{"a surrogate", "\xED\xA0\x80", bad + bad + bad, 3},
             Case{"controls", std::string("a\tb\x7F\0c", 6), "a" + bad + "b" + bad + bad + "c", 6},
         }) {
        std::string text;
        appendEscaped(text, c.text);
        EXPECT_EQ(text, c.escaped) << c.name;
        EXPECT_EQ(characterCount(c.text), c.characters) << c.name;
    }
}

}  // namespace
}  // namespace gasort
