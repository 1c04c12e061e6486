#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "main_window.h"
#include "script/runner.h"

namespace gasort {

// Plays a lab script on the window's own widgets, as a user's clicks, keys and drags would;
// answers the save dialog and the message box as the script says. Closing takes the picture
// first: the window as the script leaves it.
class WidgetActuator : public Actuator, private UserDialogs {
public:
    WidgetActuator(const TForm1& form, MainWindow& window, std::ostream& out);
    ~WidgetActuator() override;

    void click(const std::string& component) override;
    void type(const std::string& component, const std::string& text) override;
    void step(const std::string& component, std::int64_t steps) override;
    void setChecked(const std::string& component, bool checked) override;
    void move(const std::string& component, std::int64_t position) override;
    void record(const std::optional<std::string>& answer) override;
    void close() override;
    const TForm1& form() const override { return form_; }

    // Called once when the script closes the window, before it closes.
    std::function<void()> beforeClose;

private:
    template <typename Widget>
    Widget* widget(const std::string& name);
    std::optional<std::string> askRecordFileName() override { return answer_; }
    void showMessage(const std::string& text) override { out_ << "MESSAGE: " << text << "\n"; }

    const TForm1& form_;
    MainWindow& window_;
    std::ostream& out_;
    std::optional<std::string> answer_;
};

}  // namespace gasort
