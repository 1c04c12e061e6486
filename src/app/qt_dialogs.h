#pragma once

#include "window/user_dialogs.h"

class QWidget;

namespace gasort {

// The save dialog of the record file and the message box, as Qt dialogs.
class QtUserDialogs : public UserDialogs {
public:
    explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}

    std::optional<std::string> askRecordFileName() override;
    void showMessage(const std::string& text) override;

private:
    QWidget* parent_;
};

}  // namespace gasort
