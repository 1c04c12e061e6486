#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "script/script.h"
#include "session/session.h"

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

// Runs one line of a script: "dump" prints the state to `out`; an error that escapes a handler
// prints "ERROR: <message>" and the script goes on, as OK in the error box would. Returns false
// for "close", which ends the script.
bool runAction(const Action& action, Actuator& actuator, std::ostream& out);
// Runs the lines in order up to a "close"; false when a "close" ended them.
bool runActions(const std::vector<Action>& actions, Actuator& actuator, std::ostream& out);
// Runs the lines, and at the end closes the window as the end of a script does.
void runScript(const std::vector<Action>& actions, Actuator& actuator, std::ostream& out);

// Drives a session by its actions, as the window's bindings would. An error that escapes a
// handler is thrown on as a std::runtime_error with its message, for runScript to print.
class FormActuator : public Actuator {
public:
    // Runs an action in the session; false when an error escaped the handlers.
    using Perform = std::function<bool(Session&, const UserAction&)>;

    // On a session of its own. `messages` receives "MESSAGE: <text>" lines; null keeps them
    // quiet.
    FormActuator(std::uint32_t seed, char decimalSeparator, std::ostream* messages);
    // On a session a front-end already shows (the window's --replay, the page's replay of a
    // link), which must outlive the actuator; each action run by `perform` when given (the
    // front-end's own way of running an action, which shows its widgets afterwards, say). The
    // session's messages must wait for takeMessage() (no dialogs set) while this drives it.
    FormActuator(Session& session, std::ostream* messages, Perform perform = nullptr);

    void click(const std::string& component) override;
    void type(const std::string& component, const std::string& text) override;
    void step(const std::string& component, std::int64_t steps) override;
    void setChecked(const std::string& component, bool checked) override;
    void move(const std::string& component, std::int64_t position) override;
    void record(const std::optional<std::string>& answer) override;
    void close() override;
    const TForm1& form() const override { return session_.form(); }
    Session& session() { return session_; }
    void noteError(const std::string& message) override;

    // Record files in the order they were closed, for the batch's statistics.
    std::vector<std::string> closedFiles;
    // What went wrong in the run: errors that escaped a handler and record files that could
    // not be opened, with the first one's message.
    std::uint64_t errors = 0;
    std::string firstError;

private:
    // Runs one action, printing the messages it showed and noting a record file it closed.
    // Returns the last message shown.
    std::string perform(const UserAction& action);
    UserAction on(const std::string& component, UserAction::Kind kind) const;

    std::optional<Session> own_;
    Session& session_;
    std::ostream* messages_;
    Perform perform_;
};

}  // namespace gasort
