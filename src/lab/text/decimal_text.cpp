/*
 * Spells, orders and scales plain decimals held as text. partsOf splits off the sign, the whole
 * digits and the fraction digits, and both canonicalDecimal and scaledDecimal build on that split.
 * compareDecimals and decimalValue expect text already in canonical form.
 */
#include "lab/text/decimal_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace gasort {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool allDigits(std::string_view text) {
    for (const char c : text) {
        if (!isDigit(c)) return false;
    }
    return true;
}

// A plain decimal taken apart: digits with at most one point and an optional sign.
struct Parts {
    bool negative = false;
    std::string_view whole, fraction;
};

// Only one leading sign is removed, so a second sign or point lands among the digits and fails.
// "5." and ".5" pass, but "" and "." fail because both parts are empty.
std::optional<Parts> partsOf(std::string_view text) {
    Parts parts;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        parts.negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    parts.whole = text.substr(0, point);
    parts.fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((parts.whole.empty() && parts.fraction.empty()) || !allDigits(parts.whole) ||
        !allDigits(parts.fraction)) {
        return std::nullopt;
    }
    return parts;
}

// Compares two runs of digits without leading zeros by their value.
int compareMagnitudes(std::string_view a, std::string_view b) {
    // With no leading zeros, a longer run is larger; runs of equal length compare character by
    // character, since digit characters sort like their values.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

}  // namespace

std::optional<std::string> canonicalDecimal(std::string_view text) {
    const auto parts = partsOf(text);
    if (!parts) return std::nullopt;
    std::string_view whole = parts->whole, fraction = parts->fraction;
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    // For "-00.50", whole strips to "" and fraction to "5", giving "0.5" and then "-0.5". "-0.0"
    // strips to nothing and stays "0" without a sign.
    std::string out(whole.empty() ? "0" : whole);
    if (!fraction.empty()) out += "." + std::string(fraction);
    if (parts->negative && out != "0") out.insert(0, "-");
    return out;
}

bool looksNumeric(std::string_view text) {
    return !text.empty() &&
           (isDigit(text[0]) || text[0] == '+' || text[0] == '-' || text[0] == '.');
}

// Relies on canonical form: "0" carries no minus, so a sign difference alone decides, and for two
// negatives the magnitude order is reversed at the end.
int compareDecimals(std::string_view a, std::string_view b) {
    const bool negativeA = !a.empty() && a[0] == '-', negativeB = !b.empty() && b[0] == '-';
    if (negativeA != negativeB) return negativeA ? -1 : 1;
    if (negativeA) {
        a.remove_prefix(1);
        b.remove_prefix(1);
    }
    const std::size_t pointA = a.find('.'), pointB = b.find('.');
    int order = compareMagnitudes(a.substr(0, pointA), b.substr(0, pointB));
    if (order == 0) {
        const std::string_view fractionA =
            pointA == std::string_view::npos ? "" : a.substr(pointA + 1);
        const std::string_view fractionB =
            pointB == std::string_view::npos ? "" : b.substr(pointB + 1);
        // Without trailing zeros, the longer of two fractions that agree so far is larger.
        order = fractionA.compare(fractionB) < 0 ? -1 : (fractionA.compare(fractionB) > 0 ? 1 : 0);
    }
    return negativeA ? -order : order;
}

std::optional<double> decimalValue(const std::string& canonical) {
    // strtod gives plus or minus HUGE_VAL for a value beyond range, which isfinite rejects.
    const double value = std::strtod(canonical.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<ScaledDecimal> scaledDecimal(std::string_view text) {
    const auto parts = partsOf(text);
    if (!parts) return std::nullopt;
    // For "-1.10", digits is "110", decimals is 2 and units ends as -110.
    const std::string digits = std::string(parts->whole) + std::string(parts->fraction);
    ScaledDecimal value;
    value.decimals = static_cast<int>(parts->fraction.size());
    // Fifteen digits stay far below the int64_t limit, and digits is never empty because partsOf
    // rejects that case.
    if (digits.size() > 15 || value.decimals > 6) return std::nullopt;
    std::from_chars(digits.data(), digits.data() + digits.size(), value.units);
    if (parts->negative) value.units = -value.units;
    return value;
}

std::int64_t unitsAt(const ScaledDecimal& value, int decimals) {
    std::int64_t units = value.units;
    // A target below value.decimals runs no step and leaves the units unchanged; 1.1 (11 units, 1
    // decimal) at 3 decimals becomes 1100.
    for (int i = value.decimals; i < decimals; ++i) units *= 10;
    return units;
}

std::string scaledText(std::int64_t units, int decimals) {
    std::string digits = std::to_string(units < 0 ? -units : units);
    if (decimals > 0) {
        // Pads to one more digit than the decimals so a digit stays before the point: 5 units at 2
        // decimals becomes "005", then "0.05".
        if (digits.size() <= static_cast<std::size_t>(decimals)) {
            digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
        }
        digits.insert(digits.size() - static_cast<std::size_t>(decimals), ".");
    }
    return (units < 0 ? "-" : "") + digits;
}

}  // namespace gasort
