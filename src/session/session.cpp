/*
 * Runs every user action on one form under a single guard and serves as that form's dialogs.
 * perform() tells the observer first, then run() either closes the form or looks up the control's
 * row and calls the model that fits the action's kind; a kind that does not fit the control does
 * nothing. An escaping std::exception becomes the stored message and box text. While a handler
 * runs, askRecordFileName() takes a name handed over beforehand, else asks the front-end's
 * dialogs, else answers nothing. showMessage() passes text to the dialogs or queues it for
 * takeMessage().
 */
#include "session/session.h"

#include <exception>
#include <utility>

#include "session/error_text.h"
#include "session/shown_state.h"
#include "window/control_table.h"
#include "window/record_file_name.h"

namespace gasort {

namespace {

// An index past the table gives null, so run() and clickAsksRecordFileName() ignore it instead of
// reading outside the table.
const Control* rowAt(std::size_t control) {
    const auto table = controlTable();
    return control < table.size() ? &table[control] : nullptr;
}

}  // namespace

Session::Session(std::uint32_t seed, char decimalSeparator) : form_(seed) {
    form_.setDecimalSeparator(decimalSeparator);
    form_.setDialogs(this);
}

// Unhooked before the members go, so the form holds no pointer to a session that is being
// destroyed.
Session::~Session() { form_.setDialogs(nullptr); }

bool Session::perform(const UserAction& action) {
    // The observer hears of the action before it runs, so its line exists even when the handler
    // then throws.
    if (observer_ != nullptr) observer_->actionStarts(action);
    bool ran = true;
    try {
        run(action);
    } catch (const std::exception& e) {
        errorMessage_ = e.what();
        errorText_ = errorBoxText(errorMessage_);
        ran = false;
    }
    // Dropped after every action, taken or not, so an answer handed over for a click that did not
    // ask never reaches a later click.
    answer_.reset();
    return ran;
}

void Session::run(const UserAction& action) {
    using Kind = UserAction::Kind;
    // Close is handled before the row lookup, since it names no control.
    if (action.kind == Kind::Close) {
        form_.FormClose();
        return;
    }
    const Control* c = rowAt(action.control);
    if (c == nullptr) return;
    switch (action.kind) {
        case Kind::Click:
            // The row's handler is a member function of the form; only button rows are clicked
            // through it.
            if (c->kind == ControlKind::Button && c->handler != nullptr) (form_.*c->handler)();
            break;
        case Kind::Type:
            // Typed text is read with the form's decimal separator; a plain spin box gets no
            // separator.
            if (auto* box = c->modelIn<FloatSpinEdit>(form_)) {
                box->userType(action.text, form_.decimalSeparator());
            } else if (auto* box = c->modelIn<SpinEdit>(form_)) {
                box->userType(action.text);
            }
            break;
        case Kind::Step:
            if (auto* box = c->modelIn<FloatSpinEdit>(form_)) {
                box->userStep(action.number);
            } else if (auto* box = c->modelIn<SpinEdit>(form_)) {
                box->userStep(action.number);
            }
            break;
        case Kind::Tick:
        case Kind::Untick:
            // Tick sets the box and Untick clears it, even when it already shows that state.
            if (auto* box = c->modelIn<CheckBox>(form_)) box->setChecked(action.kind == Kind::Tick);
            break;
        case Kind::Move:
            if (auto* bar = c->modelIn<TrackBar>(form_)) bar->userMove(action.number);
            break;
        case Kind::Close: break;
    }
}

bool Session::clickAsksRecordFileName(std::size_t control) const {
    const Control* c = rowAt(control);
    return c != nullptr && isRecordButton(*c) && form_.BitBtn1AsksFileName();
}

void Session::answerRecordFileName(std::optional<std::string> typed) {
    // The extension is added at handover, so the observer and the handler both see the completed
    // name.
    if (typed) typed = withCsvExtension(*typed);
    // The outer optional says whether anything was handed over; an empty inner one means Cancel.
    answer_ = std::move(typed);
}

std::optional<std::string> Session::askRecordFileName() {
    std::optional<std::string> name;
    if (answer_) {
        name = std::move(*answer_);
        answer_.reset();
    } else if (dialogs_ != nullptr) {
        name = dialogs_->askRecordFileName();
    }
    // With no answer and no dialogs the name stays empty, and the observer records a cancel.
    if (observer_ != nullptr) observer_->recordNameAnswered(name);
    return name;
}

void Session::showMessage(const std::string& text) {
    if (dialogs_ != nullptr) {
        dialogs_->showMessage(text);
    } else {
        // Without dialogs, messages wait in arrival order until takeMessage() hands them out.
        messages_.push_back(text);
    }
}

std::optional<std::string> Session::takeMessage() {
    if (messages_.empty()) return std::nullopt;
    std::string text = std::move(messages_.front());
    messages_.pop_front();
    return text;
}

std::string Session::shownState() const { return gasort::shownState(form_, decimalSeparator()); }

void Session::lastWords() noexcept {
    try {
        // Only a file that is being recorded is flushed; any std::exception is swallowed, so
        // noexcept holds.
        if (form_.record.DO_CSV) form_.record.CSV.flush();
    } catch (const std::exception&) {
    }
}

}  // namespace gasort
