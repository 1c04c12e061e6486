#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lab/replay/script.h"
#include "window/ga_unit1.h"
#include "window/user_dialogs.h"

namespace gasort {

// What a script does to a program: the window's controls, or the form behind them.
class Actuator {
public:
    virtual ~Actuator() = default;
    virtual void click(const std::string& component) = 0;
    virtual void type(const std::string& component, const std::string& text) = 0;
    virtual void step(const std::string& component, std::int64_t steps) = 0;
    virtual void setChecked(const std::string& component, bool checked) = 0;
    virtual void move(const std::string& component, std::int64_t position) = 0;
    // Clicks the record button; a save dialog that opens answers `answer` or is cancelled.
    virtual void record(const std::optional<std::string>& answer) = 0;
    virtual void close() = 0;
    virtual const TForm1& form() const = 0;
    // An error escaped a handler; a batch counts them per run, a replay only prints them.
    virtual void noteError(const std::string& /*message*/) {}
};

// Runs the actions in order; "dump" prints the state to `out`, "close" ends the script, and
// the end of the script closes the window as well. An error that escapes a handler prints
// "ERROR: <message>" and the script goes on, as OK in the error box would.
void runScript(const std::vector<Action>& actions, Actuator& actuator, std::ostream& out);

// Drives a form directly, as the window's bindings would.
class FormActuator : public Actuator, private UserDialogs {
public:
    // `messages` receives "MESSAGE: <text>" lines; null keeps them quiet.
    FormActuator(std::uint32_t seed, char decimalSeparator, std::ostream* messages);

    void click(const std::string& component) override;
    void type(const std::string& component, const std::string& text) override;
    void step(const std::string& component, std::int64_t steps) override;
    void setChecked(const std::string& component, bool checked) override;
    void move(const std::string& component, std::int64_t position) override;
    void record(const std::optional<std::string>& answer) override;
    void close() override;
    const TForm1& form() const override { return form_; }
    void noteError(const std::string& message) override;

    // Record files in the order they were closed, for the batch's statistics.
    std::vector<std::string> closedFiles;
    // What went wrong in the run: errors that escaped a handler and record files that could
    // not be opened, with the first one's message.
    std::uint64_t errors = 0;
    std::string firstError;

private:
    std::optional<std::string> askRecordFileName() override { return answer_; }
    void showMessage(const std::string& text) override;
    // Runs what may close the record file, noting the file that was open.
    template <typename Action>
    void mayClose(Action action);

    TForm1 form_;
    char decimalSeparator_;
    std::ostream* messages_;
    std::optional<std::string> answer_;
    std::string lastMessage_;
};

}  // namespace gasort
