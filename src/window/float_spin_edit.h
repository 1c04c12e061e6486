#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace gasort {

// The decimal spin box: always holds a two-decimal value within its bounds. The program only
// reads it; the user types or steps by the increment.
class FloatSpinEdit {
public:
    FloatSpinEdit(double minValue, double maxValue, double increment, double value);

    double Value() const { return value_; }
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }

    // Typed text with the given decimal separator, blanks around allowed; text that is not a
    // number leaves the value. A number beyond the range of a double is beyond the bounds too.
    bool userType(std::string_view text, char decimalSeparator);
    // The user clicks an arrow `steps` times (negative: down), each click moving the value by
    // the increment, rounded and clamped on its own.
    void userStep(std::int64_t steps);

    // The value with two decimals, as the box shows it.
    std::string text(char decimalSeparator) const;

    std::function<void()> onShow;

private:
    void take(double value);
    double settled(double value) const;  // rounded to hundredths and clamped
    double clicked(double value, int direction) const;

    double min_;
    double max_;
    double increment_;
    double value_;
};

// A value with two decimals and the given separator, as a decimal spin box shows it.
std::string hundredthsText(double value, char decimalSeparator);

// The multiple of 0.01 nearest to `value` (ties away from zero), as the nearest double.
double toHundredths(double value);

}  // namespace gasort
