/*
 * Executes parsed actions against an Actuator, stopping at the first close and otherwise closing
 * at the end. A thrown error becomes an "ERROR:" line plus noteError, and the run goes on.
 * FormActuator maps each component to its table row, runs a UserAction in the session, and prints
 * the queued messages. It throws when the session reports failure.
 */
#include "script/runner.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "script/controls.h"
#include "script/dump.h"
#include "window/control_table.h"

namespace gasort {

bool runAction(const Action& action, Actuator& actuator, std::ostream& out) {
    // Dump is handled outside the try block, so an exception from dumpState reaches the caller
    // instead of becoming an ERROR line.
    if (action.kind == Action::Kind::Dump) {
        out << dumpState(actuator.form());
        return true;
    }
    try {
        switch (action.kind) {
            case Action::Kind::Click: actuator.click(action.control); break;
            case Action::Kind::Type: actuator.type(action.control, action.text); break;
            case Action::Kind::Step: actuator.step(action.control, action.number); break;
            case Action::Kind::Tick: actuator.setChecked(action.control, true); break;
            case Action::Kind::Untick: actuator.setChecked(action.control, false); break;
            case Action::Kind::Move: actuator.move(action.control, action.number); break;
            case Action::Kind::Record: actuator.record(action.text); break;
            case Action::Kind::RecordCancel: actuator.record(std::nullopt); break;
            case Action::Kind::Close: actuator.close(); break;
            case Action::Kind::Dump:
            case Action::Kind::DecimalSeparator: break;
        }
    } catch (const std::exception& e) {
        out << "ERROR: " << e.what() << "\n";
        actuator.noteError(e.what());
    }
    // The result depends only on the kind, so a close that threw still ends the script.
    return action.kind != Action::Kind::Close;
}

bool runActions(const std::vector<Action>& actions, Actuator& actuator, std::ostream& out) {
    for (const Action& action : actions) {
        if (!runAction(action, actuator, out)) return false;
    }
    return true;
}

void runScript(const std::vector<Action>& actions, Actuator& actuator, std::ostream& out) {
    // When a close already ended the lines, the window is not closed a second time.
    if (!runActions(actions, actuator, out)) return;
    try {
        actuator.close();
    } catch (const std::exception& e) {
        out << "ERROR: " << e.what() << "\n";
        actuator.noteError(e.what());
    }
}

// own_ is declared before session_, so it is built first and session_ can bind to the session it
// holds.
FormActuator::FormActuator(std::uint32_t seed, char decimalSeparator, std::ostream* messages)
    : own_(std::in_place, seed, decimalSeparator), session_(*own_), messages_(messages) {}

FormActuator::FormActuator(Session& session, std::ostream* messages, Perform perform)
    : session_(session), messages_(messages), perform_(std::move(perform)) {}

UserAction FormActuator::on(const std::string& component, UserAction::Kind kind) const {
    const Control* control = findComponent(component);
    if (control == nullptr) throw std::logic_error("no control " + component);
    return {kind, rowOf(*control)};
}

std::string FormActuator::perform(const UserAction& action) {
    const RecordState& record = session_.form().record;
    // The open flag and file name are captured before the action, so a recording it closes is
    // listed under the name it had while open.
    const bool wasOpen = record.DO_CSV;
    const std::string file = record.fileName;
    const bool ran = perform_ ? perform_(session_, action) : session_.perform(action);
    if (wasOpen && !record.DO_CSV) closedFiles.push_back(file);
    std::string lastMessage;
    // All queued messages are drained even when the action failed, so they are printed before the
    // error is thrown; only the last is returned.
    while (std::optional<std::string> message = session_.takeMessage()) {
        if (messages_ != nullptr) *messages_ << "MESSAGE: " << *message << "\n";
        lastMessage = std::move(*message);
    }
    if (!ran) throw std::runtime_error(session_.errorMessage());
    return lastMessage;
}

void FormActuator::click(const std::string& component) {
    const UserAction action = on(component, UserAction::Kind::Click);
    // `on` accepts any known control, so click checks the kind itself through the table row.
    if (controlTable()[action.control].kind != ControlKind::Button) {
        throw std::logic_error("not a button: " + component);
    }
    perform(action);
}

void FormActuator::type(const std::string& component, const std::string& text) {
    UserAction action = on(component, UserAction::Kind::Type);
    action.text = text;
    perform(action);
}

void FormActuator::step(const std::string& component, std::int64_t steps) {
    UserAction action = on(component, UserAction::Kind::Step);
    action.number = steps;
    perform(action);
}

void FormActuator::setChecked(const std::string& component, bool checked) {
    perform(on(component, checked ? UserAction::Kind::Tick : UserAction::Kind::Untick));
}

void FormActuator::move(const std::string& component, std::int64_t position) {
    UserAction action = on(component, UserAction::Kind::Move);
    action.number = position;
    perform(action);
}

void FormActuator::record(const std::optional<std::string>& answer) {
    const UserAction click = on("BitBtn1", UserAction::Kind::Click);
    // Asked before the click changes anything; the answer is queued before the click so the dialog
    // it opens can take it.
    const bool asks = session_.clickAsksRecordFileName(click.control);
    session_.answerRecordFileName(answer);
    const std::string lastMessage = perform(click);
    // A file that could not be opened records nothing: the run must not pass for one that
    // recorded no cycle.
    if (asks && answer && !session_.form().record.DO_CSV) noteError(lastMessage);
}

void FormActuator::close() { perform({UserAction::Kind::Close}); }

void FormActuator::noteError(const std::string& message) {
    // errors counts every call, while firstError keeps only the first message.
    if (errors++ == 0) firstError = message;
}

}  // namespace gasort
