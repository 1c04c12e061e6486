#pragma once

#include <cstdint>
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

// A plain decimal as a whole number of units of 10^-decimals, its decimals counted as written
// ("1.10" is 110 hundredths), for the exact steps of a range of values.
struct ScaledDecimal {
    std::int64_t units = 0;
    int decimals = 0;
};
// Nothing unless `text` is a plain decimal of at most 15 digits and 6 decimals.
std::optional<ScaledDecimal> scaledDecimal(std::string_view text);
// The units of `value` at `decimals` (at least its own) decimals.
std::int64_t unitsAt(const ScaledDecimal& value, int decimals);
// "-1.05" for -105 units at 2 decimals.
std::string scaledText(std::int64_t units, int decimals);

}  // namespace gasort
