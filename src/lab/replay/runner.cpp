/*
 * Plays a parsed script against an Actuator, while FormActuator carries the actions straight to a
 * TForm1 and also acts as its dialogs. The form calls back into askRecordFileName and showMessage.
 * These read the answer and write the last message that record() sets up around its click.
 * mayClose wraps any action that can end recording, so closedFiles lists the record files in the
 * order they were closed. errors and firstError collect failures for a batch.
 */
#include "lab/replay/runner.h"

#include <exception>

#include "lab/replay/controls.h"
#include "lab/replay/dump.h"

namespace gasort {

void runScript(const std::vector<Action>& actions, Actuator& actuator, std::ostream& out) {
    for (const Action& action : actions) {
        // Dumps run outside the try block, so an exception thrown by dumpState leaves runScript.
        if (action.kind == Action::Kind::Dump) {
            out << dumpState(actuator.form());
            continue;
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
                // An explicit close returns before the closing call at the end, so the window is
                // not closed twice.
                case Action::Kind::Close: actuator.close(); return;
                case Action::Kind::Dump: break;
            }
        } catch (const std::exception& e) {
            out << "ERROR: " << e.what() << "\n";
            actuator.noteError(e.what());
            // A close that failed still ends the script.
            if (action.kind == Action::Kind::Close) return;
        }
    }
    // Reached only when no close action was met in the script.
    try {
        actuator.close();
    } catch (const std::exception& e) {
        out << "ERROR: " << e.what() << "\n";
        actuator.noteError(e.what());
    }
}

FormActuator::FormActuator(std::uint32_t seed, char decimalSeparator, std::ostream* messages)
    : form_(seed), decimalSeparator_(decimalSeparator), messages_(messages) {
    form_.setDecimalSeparator(decimalSeparator);
    // The form asks this object for the record file name and sends its messages here.
    form_.setDialogs(this);
}

template <typename Action>
void FormActuator::mayClose(Action action) {
    const bool wasOpen = form_.record.DO_CSV;
    // The name is copied before the action, because the action may change it.
    const std::string file = form_.record.fileName;
    action();
    if (wasOpen && !form_.record.DO_CSV) closedFiles.push_back(file);
}

void FormActuator::click(const std::string& component) {
    mayClose([&] { clickButton(form_, component); });
}

void FormActuator::type(const std::string& component, const std::string& text) {
    if (FloatSpinEdit* box = decimalSpinBox(form_, component)) {
        box->userType(text, decimalSeparator_);
    } else {
        spinBox(form_, component).userType(text);
    }
}

void FormActuator::step(const std::string& component, std::int64_t steps) {
    if (FloatSpinEdit* box = decimalSpinBox(form_, component)) {
        box->userStep(steps);
    } else {
        spinBox(form_, component).userStep(steps);
    }
}

void FormActuator::setChecked(const std::string& component, bool checked) {
    checkBox(form_, component).setChecked(checked);
}

void FormActuator::move(const std::string& component, std::int64_t position) {
    trackBar(form_, component).userMove(position);
}

void FormActuator::record(const std::optional<std::string>& answer) {
    answer_ = answer;
    const bool wasOpen = form_.record.DO_CSV;
    // Cleared so that only a message shown during this click can explain a failed open.
    lastMessage_.clear();
    mayClose([&] { form_.BitBtn1Click(); });
    // A file that could not be opened records nothing: the run must not pass for one that
    // recorded no cycle.
    if (!wasOpen && answer_ && !form_.record.DO_CSV) noteError(lastMessage_);
    // The answer belongs to this click alone: a later bare click's dialog is cancelled.
    answer_.reset();
}

void FormActuator::close() {
    mayClose([&] { form_.FormClose(); });
}

void FormActuator::showMessage(const std::string& text) {
    lastMessage_ = text;
    if (messages_ != nullptr) *messages_ << "MESSAGE: " << text << "\n";
}

void FormActuator::noteError(const std::string& message) {
    // Every error is counted, but only the first one's message is kept.
    if (errors++ == 0) firstError = message;
}

}  // namespace gasort
