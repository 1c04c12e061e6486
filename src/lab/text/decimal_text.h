#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gasort {

// The one spelling of a decimal number in tables, record names and charts: "1.10", "+1.1"
// and "01.1" are all "1.1"; "-0.0" is "0". Only plain decimals are numbers here (digits
// with at most one point and an optional sign): "1e3", "nan", "inf" and "0x10" are not.
std::optional<std::string> canonicalDecimal(std::string_view text);

// Whether text starts as a number would (a digit, a sign or a point), so that a value that
// is not a plain decimal is a mistake rather than a word.
bool looksNumeric(std::string_view text);

// Orders two canonical decimals exactly, whatever their number of digits: <0, 0 or >0.
int compareDecimals(std::string_view a, std::string_view b);

// The value of a canonical decimal as a double, or nothing when it is beyond a double's range.
std::optional<double> decimalValue(const std::string& canonical);

}  // namespace gasort
