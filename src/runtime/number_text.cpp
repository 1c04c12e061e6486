/*
 * Formats numbers as text. Integers come from the standard library. Doubles are first rounded by
 * printf to 15 significant digits, and those digits are then laid out in fixed or exponent
 * notation according to their decimal exponent.
 */
#include "runtime/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gasort {

std::string integerText(std::int64_t value) { return std::to_string(value); }

namespace {

constexpr int kSignificantDigits = 15;

// The value rounded to 15 significant digits, as its digits without trailing zeros and the
// decimal exponent of the first digit.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits roundedDigits(double magnitude) {
    char buffer[40];
    // Precision 14 after the point gives 15 significant digits, rounded by printf; 1234.5 prints
    // as 1.23450000000000e+03.
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, magnitude);
    Digits result;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p != '.') result.digits.push_back(*p);
    }
    result.exponent = std::atoi(p + 1);
    while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
    return result;
}

std::string fixedNotation(const Digits& d, char separator) {
    std::string text;
    // Below 1, the digits follow -exponent - 1 zeros after the point: digits 12 with exponent -4
    // give 0.00012.
    if (d.exponent < 0) {
        text = "0";
        text += separator;
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
        return text;
    }
    const auto integerDigits = static_cast<std::size_t>(d.exponent) + 1;
    // When every digit falls before the point, zeros pad out exponent + 1 places and no separator
    // is written: digits 15 with exponent 3 give 1500.
    if (d.digits.size() <= integerDigits) {
        text = d.digits;
        text.append(integerDigits - d.digits.size(), '0');
        return text;
    }
    text = d.digits.substr(0, integerDigits);
    text += separator;
    text += d.digits.substr(integerDigits);
    return text;
}

std::string exponentNotation(const Digits& d, char separator) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) {
        text += separator;
        text += d.digits.substr(1);
    }
    text += 'E';
    text += std::to_string(d.exponent);
    return text;
}

}  // namespace

std::string floatText(double value, char decimalSeparator) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "Nan";
    if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
    const Digits d = roundedDigits(std::fabs(value));
    // Exponent 15 and above goes to exponent notation, so 1e15 gives 1E15.
    const bool fixed = d.exponent >= -5 && d.exponent < kSignificantDigits;
    const std::string body =
        fixed ? fixedNotation(d, decimalSeparator) : exponentNotation(d, decimalSeparator);
    return value < 0 ? "-" + body : body;
}

}  // namespace gasort
