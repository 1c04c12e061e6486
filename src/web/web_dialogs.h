#pragma once

#include <deque>
#include <optional>
#include <string>

#include "window/user_dialogs.h"

namespace gasort::web {

// The record file's name and the message box for a page, where a handler cannot wait for the
// user: the page asks for the name before the click that needs it (TForm1::BitBtn1AsksFileName)
// and hands the answer over, and shows the handler's messages once the click has run. Nothing
// a handler does after a message depends on it, and the page's box is modal all the same.
class WebDialogs : public UserDialogs {
public:
    // The name the user typed for the next click's question, or nothing when cancelled.
    void answerRecordFileName(std::optional<std::string> typed);
    // The answer handed over, ".csv" added to a name without extension. A question that the
    // page did not answer beforehand is a fault of the page and fails with a logic_error.
    std::optional<std::string> askRecordFileName() override;
    void showMessage(const std::string& text) override;

    // The oldest message shown and not taken yet.
    std::optional<std::string> takeMessage();
    // An answer that no click took is not kept for a later one.
    void forgetAnswer() { answer_.reset(); }

private:
    std::optional<std::optional<std::string>> answer_;
    std::deque<std::string> messages_;
};

}  // namespace gasort::web
