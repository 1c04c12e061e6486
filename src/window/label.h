#pragma once

#include <functional>
#include <string>
#include <utility>

namespace gasort {

class Label {
public:
    explicit Label(std::string caption) : caption_(std::move(caption)) {}

    const std::string& Caption() const { return caption_; }
    void setCaption(std::string caption) {
        if (caption == caption_) return;
        caption_ = std::move(caption);
        if (onShow) onShow();
    }

    std::function<void()> onShow;

private:
    std::string caption_;
};

}  // namespace gasort
