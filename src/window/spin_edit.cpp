/*
 * Models an integer spin box. Each setter changes one field, settle restores the bounds rule, and
 * changed notifies: onShow fires whenever the early return is passed, and OnChange only when the
 * value really moved. Clamping applies only while the upper bound exceeds the lower; with equal
 * bounds any value is kept. Typed text goes through parseInteger32 and arrow clicks through
 * clicked, both ending in take.
 */
#include "window/spin_edit.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "window/arrow_clicks.h"

namespace gasort {

SpinEdit::SpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value)
    : min_(minValue), max_(maxValue), value_(value) {}

void SpinEdit::setValue(std::int32_t value) {
    // With value 5 and max 5, setValue(7) is clamped back to 5: onShow fires, OnChange does not.
    if (value == value_) return;
    const std::int32_t old = value_;
    value_ = value;
    settle();
    changed(old);
}

void SpinEdit::setMinValue(std::int32_t minValue) {
    if (minValue == min_) return;
    const std::int32_t old = value_;
    min_ = minValue;
    settle();
    changed(old);
}

void SpinEdit::setMaxValue(std::int32_t maxValue) {
    if (maxValue == max_) return;
    const std::int32_t old = value_;
    max_ = maxValue;
    settle();
    changed(old);
}

void SpinEdit::settle() {
    // Raising max to min makes the bounds equal, so the value is left alone: with min 1 and max
    // set to 0, max becomes 1 and a value of 0 stays 0.
    if (max_ < min_) max_ = min_;
    if (max_ > min_) {
        if (value_ < min_) value_ = min_;
        if (value_ > max_) value_ = max_;
    }
}

void SpinEdit::take(std::int64_t value) {
    if (max_ > min_) {
        if (value < min_) value = min_;
        if (value > max_) value = max_;
    }
    const std::int32_t old = value_;
    value_ = static_cast<std::int32_t>(value);
    changed(old);
}

void SpinEdit::changed(std::int32_t oldValue) {
    if (onShow) onShow();
    if (value_ != oldValue && OnChange) OnChange();
}

bool SpinEdit::userType(std::string_view text) {
    std::int32_t value = 0;
    if (!parseInteger32(text, value)) {
        if (onShow) onShow();  // the box shows its value again instead of the rejected text
        return false;
    }
    take(value);
    return true;
}

std::optional<std::int64_t> SpinEdit::clicked(std::int64_t value, int direction) const {
    value += direction;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    if (max_ > min_) value = std::clamp<std::int64_t>(value, min_, max_);
    return value;
}

void SpinEdit::userStep(std::int64_t steps) {
    if (steps == 0) return;
    const auto [direction, clicks] = arrowClicks(steps);
    const std::optional<std::int64_t> first = clicked(value_, direction);
    if (!first) return;  // every further click would be refused as well
    std::int64_t value = *first;
    // A first click that did not move the value already sat at its limit, so the remaining clicks
    // would not move it either.
    if (value != value_) {
        // After a click that moved it, the value walks by one per click up to its limit (the
        // bound a clamping box stops at, or the end of 32 bits) and stays there, so the
        // remaining clicks are counted rather than made one by one.
        const std::int64_t limit = max_ > min_
                                       ? (direction > 0 ? max_ : min_)
                                       : (direction > 0 ? std::numeric_limits<std::int32_t>::max()
                                                        : std::numeric_limits<std::int32_t>::min());
        // Example: bounds 0..100, value 95, ten clicks up. The first click gives 96, room is 4,
        // and the 9 remaining reach 100; with three clicks the result is 98.
        const auto room = static_cast<std::uint64_t>(direction > 0 ? limit - value : value - limit);
        const std::uint64_t remaining = clicks - 1;
        value =
            remaining >= room ? limit : value + direction * static_cast<std::int64_t>(remaining);
    }
    take(value);
}

bool parseInteger32(std::string_view text, std::int32_t& value) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit must follow the sign, which keeps from_chars from taking a second sign, as in "+-5".
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Overflowing int64 or any trailing character, such as "12a", rejects the text; on every
    // rejection the output is left untouched.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // "-2147483648" passes after negation, while "2147483648" is refused.
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

}  // namespace gasort
