#pragma once

#include <optional>
#include <string>

#include "window/user_dialogs.h"

namespace gasort::web {

// The record file's name and the message box as the page's modal <dialog> elements. The
// handler that opens one waits for the answer: the call sleeps until the user has answered,
// while the browser goes on drawing the page.
class WebDialogs : public UserDialogs {
public:
    std::optional<std::string> askRecordFileName() override;
    void showMessage(const std::string& text) override;
};

}  // namespace gasort::web
