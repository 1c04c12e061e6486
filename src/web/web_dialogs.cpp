/*
 * Holds the page's answer for the record file's name until one question takes it, and queues
 * handlers' messages for the page to take oldest first.
 */
#include "web_dialogs.h"

#include <stdexcept>
#include <utility>

#include "window/record_file_name.h"

namespace gasort::web {

void WebDialogs::answerRecordFileName(std::optional<std::string> typed) {
    answer_ = std::move(typed);
}

std::optional<std::string> WebDialogs::askRecordFileName() {
    if (!answer_) throw std::logic_error("The record file's name was not asked for");
    // The answer is used once; an inner nothing means the dialog was cancelled, so no extension is
    // added.
    std::optional<std::string> typed = std::move(*answer_);
    answer_.reset();
    if (!typed) return std::nullopt;
    return withCsvExtension(*typed);
}

void WebDialogs::showMessage(const std::string& text) { messages_.push_back(text); }

std::optional<std::string> WebDialogs::takeMessage() {
    if (messages_.empty()) return std::nullopt;
    std::string text = std::move(messages_.front());
    messages_.pop_front();
    return text;
}

}  // namespace gasort::web
