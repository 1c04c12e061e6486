#include "window/float_spin_edit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "runtime/extended.h"
#include "window/arrow_clicks.h"

namespace gasort {

double toHundredths(double value) {
    // value x 100 is exact with a 64-bit significand, so a typed 1.105 (the double just below
    // it) goes down to 1.10 and only true ties go away from zero.
    const Extended hundredths = round(Extended(value) * Extended(100));
    return static_cast<double>(hundredths) / 100.0;
}

FloatSpinEdit::FloatSpinEdit(double minValue, double maxValue, double increment, double value)
    : min_(minValue), max_(maxValue), increment_(increment), value_(value) {}

double FloatSpinEdit::settled(double value) const {
    value = toHundredths(value);
    if (max_ > min_) value = std::clamp(value, min_, max_);
    return value;
}

double FloatSpinEdit::clicked(double value, int direction) const {
    return settled(value + direction * increment_);
}

void FloatSpinEdit::take(double value) {
    value_ = settled(value);
    if (onShow) onShow();
}

bool FloatSpinEdit::userType(std::string_view text, char decimalSeparator) {
    std::string normal(text);
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!normal.empty() && isBlank(normal.front())) normal.erase(normal.begin());
    while (!normal.empty() && isBlank(normal.back())) normal.pop_back();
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
    // strtod reads a number too large for a double as infinite: above every maximum, it is
    // clamped as any number beyond the bounds. Only a box that does not clamp cannot take it.
    if (!valid || end != normal.c_str() + normal.size() || std::isnan(value) ||
        (std::isinf(value) && !(max_ > min_))) {
        if (onShow) onShow();
        return false;
    }
    take(value);
    return true;
}

void FloatSpinEdit::userStep(std::int64_t steps) {
    if (steps == 0) return;
    const auto [direction, clicks] = arrowClicks(steps);
    double value = value_;
    if (max_ > min_) {
        // Each click moves toward a bound until one changes nothing; from there on none does.
        // Between the bounds that takes at most one click per hundredth.
        for (std::uint64_t i = 0; i < clicks; ++i) {
            const double next = clicked(value, direction);
            if (next == value) break;
            value = next;
        }
    } else {
        // Nothing stops a box without bounds, and a walk of hundredths is one sum.
        value = toHundredths(static_cast<double>(
            Extended(value) + Extended(direction) * Extended(clicks) * Extended(increment_)));
    }
    value_ = value;
    if (onShow) onShow();
}

std::string FloatSpinEdit::text(char decimalSeparator) const {
    return hundredthsText(value_, decimalSeparator);
}

std::string hundredthsText(double value, char decimalSeparator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string shown(buffer);
    for (char& c : shown) {
        if (c == '.') c = decimalSeparator;
    }
    return shown;
}

}  // namespace gasort
