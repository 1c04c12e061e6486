#pragma once

#include <charconv>
#include <cstdint>
#include <string>

namespace gasort {

// Integers as plain decimal: optional "-", digits, nothing else.
std::string integerText(std::int64_t value);
// The same digits appended to `out`: record lines and charts write many integers each.
inline void appendInteger(std::string& out, std::int64_t value) {
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, static_cast<std::size_t>(end - digits));
}

// The general floating-point form with 15 significant digits: fixed notation for magnitudes
// from 0.00001 up to below 1e15 (and for 0), trailing zeros and a bare separator removed;
// exponent notation ("1E-6", "1.5E20") outside that range.
std::string floatText(double value, char decimalSeparator);

}  // namespace gasort
