#pragma once

#include <functional>

namespace gasort {

// A check box whose state, written by the program or clicked by the user, raises OnChange
// inside the write whenever the state changes, and nothing when it does not.
class CheckBox {
public:
    bool Checked() const { return checked_; }
    void setChecked(bool checked) {
        if (checked == checked_) return;
        checked_ = checked;
        if (onShow) onShow();
        if (OnChange) OnChange();
    }

    std::function<void()> onShow;
    std::function<void()> OnChange;

private:
    bool checked_ = false;
};

}  // namespace gasort
