#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace gasort {

class Label {
public:
    explicit Label(std::string caption) : caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string_view caption) {
        if (sameCaption(caption)) return;
        caption_ = caption;
        if (onShow) onShow();
    }

    std::function<void()> onShow;

private:
    // Character by character: the count label is written in every redraw with a few digits,
    // where a library compare costs more than the compare itself.
    bool sameCaption(std::string_view caption) const {
        if (caption.size() != caption_.size()) return false;
        for (std::size_t i = 0; i < caption.size(); ++i) {
            if (caption[i] != caption_[i]) return false;
        }
        return true;
    }

    std::string caption_;
};

}  // namespace gasort
