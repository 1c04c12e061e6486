#include "lab/text/decimal_text.h"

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

// Compares two runs of digits without leading zeros by their value.
int compareMagnitudes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

}  // namespace

std::optional<std::string> canonicalDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    if ((whole.empty() && fraction.empty()) || !allDigits(whole) || !allDigits(fraction)) {
        return std::nullopt;
    }
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    std::string out(whole.empty() ? "0" : whole);
    if (!fraction.empty()) out += "." + std::string(fraction);
    if (negative && out != "0") out.insert(0, "-");
    return out;
}

bool looksNumeric(std::string_view text) {
    return !text.empty() &&
           (isDigit(text[0]) || text[0] == '+' || text[0] == '-' || text[0] == '.');
}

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
    const double value = std::strtod(canonical.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace gasort
