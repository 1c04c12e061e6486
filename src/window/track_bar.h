#pragma once

#include <cstdint>
#include <functional>

namespace gasort {

// A horizontal track bar from 0 to Max. Only the user moves it; a move to a new position
// raises OnChange.
class TrackBar {
public:
    TrackBar(std::int32_t max, std::int32_t frequency, std::int32_t position)
        : max_(max), frequency_(frequency), position_(position) {}

    std::int32_t Position() const { return position_; }
    std::int32_t Max() const { return max_; }
    std::int32_t Frequency() const { return frequency_; }

    // A move beyond the range stops at 0 or at Max.
    void userMove(std::int64_t position) {
        if (position < 0) position = 0;
        if (position > max_) position = max_;
        if (position == position_) return;
        position_ = static_cast<std::int32_t>(position);
        if (onShow) onShow();
        if (OnChange) OnChange();
    }

    std::function<void()> onShow;
    std::function<void()> OnChange;

private:
    std::int32_t max_;
    std::int32_t frequency_;
    std::int32_t position_;
};

}  // namespace gasort
