#include "session/session_log.h"

#include <algorithm>

#include "window/control_table.h"

namespace gasort {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// A word of a script as the script's reader splits it back: bare where it has no blank and
// does not open with a double quote, else in double quotes. A word that neither way can hold
// (a double quote and a blank, or one in front) comes from a text the window cannot take
// anyway, since no number holds a double quote: it is written with each double quote as a
// single quote, which the box refuses the same way.
std::string word(std::string text) {
    const bool blanks = text.empty() || std::any_of(text.begin(), text.end(), isBlank);
    if (!blanks && text.front() != '"') return text;
    std::replace(text.begin(), text.end(), '"', '\'');
    return '"' + text + '"';
}

// How a script names a control: the caption the window shows, in double quotes, or else the
// component name.
std::string nameOf(std::size_t row) {
    const Control& control = controlTable()[row];
    const std::string_view caption = shownCaption(control);
    return caption.empty() ? std::string(control.component) : '"' + std::string(caption) + '"';
}

std::string signedNumber(std::int64_t number) {
    return (number >= 0 ? "+" : "") + std::to_string(number);
}

}  // namespace

std::optional<std::string> scriptLine(const UserAction& action, bool asksRecordName) {
    using Kind = UserAction::Kind;
    if (action.kind == Kind::Close) return "close";
    if (action.control >= controlTable().size()) return std::nullopt;
    const std::string name = nameOf(action.control);
    switch (action.kind) {
        case Kind::Click:
            if (asksRecordName) return std::nullopt;
            return "click " + name;
        case Kind::Type: return "type " + name + " " + word(action.text);
        case Kind::Step: return "step " + name + " " + signedNumber(action.number);
        case Kind::Tick: return "tick " + name;
        case Kind::Untick: return "untick " + name;
        case Kind::Move: return "move " + name + " " + std::to_string(action.number);
        case Kind::Close: break;
    }
    return std::nullopt;
}

std::string recordLine(const std::optional<std::string>& name) {
    if (!name) return "record cancel";
    // A file called "cancel" is named in quotes, so that it is not read as a cancel.
    return "record " + (*name == "cancel" ? "\"cancel\"" : word(*name));
}

std::string separatorLine(char decimalSeparator) {
    return std::string("decimal-separator ") + decimalSeparator;
}

SessionLog::SessionLog(Session& session, Write write)
    : session_(session), write_(std::move(write)) {
    write_("# a gasort session: replay it with gasort-lab run, or gasort --replay");
    write_(separatorLine(session_.decimalSeparator()));
    session_.setObserver(this);
}

SessionLog::~SessionLog() { session_.setObserver(nullptr); }

void SessionLog::actionStarts(const UserAction& action) {
    const bool asks =
        action.kind == UserAction::Kind::Click && session_.clickAsksRecordFileName(action.control);
    if (const std::optional<std::string> line = scriptLine(action, asks)) write_(*line);
}

void SessionLog::recordNameAnswered(const std::optional<std::string>& name) {
    write_(recordLine(name));
}

}  // namespace gasort
