#pragma once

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

    // Typed text with the given decimal separator; text that is not a number leaves the value.
    bool userType(std::string_view text, char decimalSeparator);
    void userStep(int steps);

    // The value with two decimals, as the box shows it.
    std::string text(char decimalSeparator) const;

    std::function<void()> onShow;

private:
    void take(double value);

    double min_;
    double max_;
    double increment_;
    double value_;
};

// The multiple of 0.01 nearest to `value` (ties away from zero), as the nearest double.
double toHundredths(double value);

}  // namespace gasort
