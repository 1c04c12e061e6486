#pragma once

#include <optional>
#include <string>

namespace gasort {

// The modal dialogs the form opens: the save dialog of the record file and the message box.
class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // The file name the user chose (".csv" added to a name without extension), or nothing when
    // the dialog was cancelled.
    virtual std::optional<std::string> askRecordFileName() = 0;
    // A message with an OK button; returns when the user has dismissed it.
    virtual void showMessage(const std::string& text) = 0;
};

// Dialogs that cancel and show nothing, for a form without a window.
class SilentDialogs : public UserDialogs {
public:
    std::optional<std::string> askRecordFileName() override { return std::nullopt; }
    void showMessage(const std::string&) override {}
};

}  // namespace gasort
