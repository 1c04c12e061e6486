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
        if (caption == caption_) return;
        caption_ = caption;
        if (onShow) onShow();
    }

    std::function<void()> onShow;

private:
    std::string caption_;
};

}  // namespace gasort
