#include "window/float_spin_edit.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/extended.h"

namespace gasort {

double toHundredths(double value) {
    // value x 100 is exact with a 64-bit significand, so a typed 1.105 (the double just below
    // it) goes down to 1.10 and only true ties go away from zero.
    const Extended hundredths = std::round(static_cast<Extended>(value) * 100);
    return static_cast<double>(hundredths) / 100.0;
}

FloatSpinEdit::FloatSpinEdit(double minValue, double maxValue, double increment, double value)
    : min_(minValue), max_(maxValue), increment_(increment), value_(value) {}

void FloatSpinEdit::take(double value) {
    value = toHundredths(value);
    if (max_ > min_) {
        if (value < min_) value = min_;
        if (value > max_) value = max_;
    }
    value_ = value;
    if (onShow) onShow();
}

bool FloatSpinEdit::userType(std::string_view text, char decimalSeparator) {
    std::string normal(text);
    while (!normal.empty() && normal.front() == ' ') normal.erase(normal.begin());
    while (!normal.empty() && normal.back() == ' ') normal.pop_back();
    bool valid = !normal.empty();
    for (char& c : normal) {
        if (c == decimalSeparator) {
            c = '.';
        } else if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != 'e' && c != 'E') {
            valid = false;
        }
    }
    char* end = nullptr;
    const double value = valid ? std::strtod(normal.c_str(), &end) : 0;
    if (!valid || end != normal.c_str() + normal.size() || !std::isfinite(value)) {
        if (onShow) onShow();
        return false;
    }
    take(value);
    return true;
}

void FloatSpinEdit::userStep(int steps) { take(value_ + steps * increment_); }

std::string FloatSpinEdit::text(char decimalSeparator) const {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value_);
    std::string shown(buffer);
    for (char& c : shown) {
        if (c == '.') c = decimalSeparator;
    }
    return shown;
}

}  // namespace gasort
