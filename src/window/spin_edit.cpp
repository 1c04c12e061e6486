#include "window/spin_edit.h"

#include <charconv>
#include <limits>

namespace gasort {

SpinEdit::SpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value)
    : min_(minValue), max_(maxValue), value_(value) {}

void SpinEdit::setValue(std::int32_t value) {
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

void SpinEdit::userStep(std::int64_t steps) {
    const std::int64_t target = static_cast<std::int64_t>(value_) + steps;
    if (target < std::numeric_limits<std::int32_t>::min() ||
        target > std::numeric_limits<std::int32_t>::max()) {
        return;
    }
    take(target);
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
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    std::int64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (signedValue < std::numeric_limits<std::int32_t>::min() ||
        signedValue > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    value = static_cast<std::int32_t>(signedValue);
    return true;
}

}  // namespace gasort
