#pragma once

#include <cstdint>
#include <string>

namespace gasort {

// Integers as plain decimal: optional "-", digits, nothing else.
std::string integerText(std::int64_t value);

// The general floating-point form with 15 significant digits: fixed notation for magnitudes
// from 0.00001 up to below 1e15 (and for 0), trailing zeros and a bare separator removed;
// exponent notation ("1E-6", "1.5E20") outside that range.
std::string floatText(double value, char decimalSeparator);

}  // namespace gasort
