#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "window/user_dialogs.h"

namespace gasort::test {

// Answers the save dialog from a queue (nothing left: cancel) and keeps every message shown.
class ScriptedDialogs : public UserDialogs {
public:
    std::optional<std::string> askRecordFileName() override {
        ++asked;
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }

    std::deque<std::optional<std::string>> answers;
    std::vector<std::string> messages;
    int asked = 0;
};

}  // namespace gasort::test
