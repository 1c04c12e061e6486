#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace gasort {

// An integer spin box as the logic relies on it. A program write of the value or a bound
// that changes it settles the box: the upper bound is raised to the lower when below it, and
// the value is clamped only while the upper bound is above the lower; equal bounds leave the
// value as it is, inside the bounds or not.
class SpinEdit {
public:
    SpinEdit(std::int32_t minValue, std::int32_t maxValue, std::int32_t value);

    std::int32_t Value() const { return value_; }
    std::int32_t MinValue() const { return min_; }
    std::int32_t MaxValue() const { return max_; }

    void setValue(std::int32_t value);
    void setMinValue(std::int32_t minValue);
    void setMaxValue(std::int32_t maxValue);

    // The user leaves the box after typing: an optional sign and decimal digits within 32 bits,
    // blanks around allowed; other text leaves the value. Returns whether the text was taken.
    bool userType(std::string_view text);
    // The user clicks an arrow `steps` times (negative: down). Each click moves the value by one
    // and is taken as a typed value is; a click whose result would leave 32 bits is refused.
    void userStep(std::int64_t steps);

    std::function<void()> onShow;    // the view must show a new state
    std::function<void()> OnChange;  // the value changed

private:
    void take(std::int64_t value);  // a user's value, clamped as a settle clamps
    // Where one arrow click (direction +1 or -1) takes `value`; nothing when it is refused.
    std::optional<std::int64_t> clicked(std::int64_t value, int direction) const;
    void settle();
    void changed(std::int32_t oldValue);

    std::int32_t min_;
    std::int32_t max_;
    std::int32_t value_;
};

// Reads an optional sign and decimal digits, blanks around allowed, within signed 32 bits.
bool parseInteger32(std::string_view text, std::int32_t& value);

}  // namespace gasort
