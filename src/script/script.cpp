/*
 * Parses an action script line by line into Action records. A line that is not blank or a "#"
 * comment is split into words, its verb looked up, and its argument count, control kind and
 * arguments checked. The first bad line stops parsing with "line N: problem", and actions read
 * before it stay in `actions`. The decimal-separator line is accepted once, and only before every
 * other action.
 */
#include "script/script.h"

#include <charconv>

#include "runtime/text_lines.h"
#include "runtime/visible_text.h"
#include "script/record_name.h"
#include "window/record_file_name.h"

namespace gasort {

namespace {

// Splits a line into words at blanks; a word in double quotes may hold blanks and keeps its
// quotes (so that a caption can be told from a component name). Returns what is wrong, or
// nothing.
std::string splitWords(const std::string& line, std::vector<std::string>& words) {
    std::size_t i = 0;
    while (i < line.size()) {
        // Space, tab and carriage return all separate words.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            // A quoted word ends at the next quote, with nothing escaped; text right after the
            // closing quote starts a new word, so "a"b gives two words.
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) return "a double quote is not closed";
            words.push_back(line.substr(i, end - i + 1));
            i = end + 1;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') {
            ++end;
        }
        words.push_back(line.substr(i, end - i));
        i = end;
    }
    return {};
}

bool readInteger(const std::string& word, std::int64_t& value) {
    // A leading "+" is skipped for std::from_chars, while a lone "+" is left in place and so
    // fails. The whole word must be consumed, so "12x" fails, and overflow fails as well.
    const char* begin = word.data() + (word.size() > 1 && word[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::string unquoted(const std::string& word) {
    return word.size() >= 2 && word.front() == '"' && word.back() == '"'
               ? word.substr(1, word.size() - 2)
               : word;
}

// What each verb takes: its action, how many arguments, and which kind of control (if any)
// its first argument names.
struct Verb {
    const char* word;
    Action::Kind kind;
    std::size_t arguments;
    bool namesControl;
    ControlKind control;
    const char* controlWhat;
};

// Searched by exact word. Verbs whose namesControl is false leave `control` and `controlWhat`
// unused.
constexpr Verb kVerbs[] = {
    {"click", Action::Kind::Click, 1, true, ControlKind::Button, "a button"},
    {"type", Action::Kind::Type, 2, true, ControlKind::SpinBox, "a spin box"},
    {"step", Action::Kind::Step, 2, true, ControlKind::SpinBox, "a spin box"},
    {"tick", Action::Kind::Tick, 1, true, ControlKind::CheckBox, "a check box"},
    {"untick", Action::Kind::Untick, 1, true, ControlKind::CheckBox, "a check box"},
    {"move", Action::Kind::Move, 2, true, ControlKind::TrackBar, "a track bar"},
    {"record", Action::Kind::Record, 1, false, ControlKind::Button, ""},
    {"dump", Action::Kind::Dump, 0, false, ControlKind::Button, ""},
    {"close", Action::Kind::Close, 0, false, ControlKind::Button, ""},
    {"decimal-separator", Action::Kind::DecimalSeparator, 1, false, ControlKind::Button, ""},
};

// Reads one non-empty line into `action`; returns what is wrong, or nothing.
std::string readAction(const std::vector<std::string>& words, Action& action) {
    const std::string& word = words[0];
    const Verb* verb = nullptr;
    for (const Verb& v : kVerbs) {
        if (word == v.word) verb = &v;
    }
    if (verb == nullptr) return "unknown action " + word;
    action.kind = verb->kind;
    // words is never empty here: parseScript skips blank lines, and any other line yields a word
    // or an error. So words.size() - 1 cannot wrap.
    if (words.size() - 1 < verb->arguments) return word + ": an argument is missing";
    if (words.size() - 1 > verb->arguments) return word + ": too many arguments";
    if (verb->namesControl) {
        const auto control = findControl(words[1]);
        if (!control) return "unknown control " + words[1] + unknownControlHint(words[1]);
        // Typing and stepping serve the decimal spin box as well.
        const bool fits =
            control->kind == verb->control ||
            (verb->control == ControlKind::SpinBox && control->kind == ControlKind::DecimalSpinBox);
        if (!fits) return word + ": " + words[1] + " is not " + verb->controlWhat;
        action.control = control->component;
    }
    switch (verb->kind) {
        case Action::Kind::Type: action.text = unquoted(words[2]); break;
        case Action::Kind::Step:
            // Step needs an explicit sign: "+3" gives 3 and "-2" gives -2, while "3" is refused
            // even though it would parse.
            if ((words[2][0] != '+' && words[2][0] != '-') ||
                !readInteger(words[2], action.number)) {
                return "step: " + words[2] + " is not +N or -N";
            }
            break;
        case Action::Kind::Move:
            if (!readInteger(words[2], action.number)) {
                return "move: " + words[2] + " is not a number";
            }
            break;
        case Action::Kind::Record:
            // Compared on the raw word, so "cancel" cancels the dialog while a quoted "cancel"
            // names a file.
            if (words[1] == "cancel") {
                action.kind = Action::Kind::RecordCancel;
            } else if (const std::string problem = recordNameProblem(unquoted(words[1]));
                       !problem.empty()) {
                return "record: " + problem;
            }
            action.text = withCsvExtension(unquoted(words[1]));
            break;
        case Action::Kind::DecimalSeparator:
            // Only the exact words "." and "," pass, so text holds one character, which
            // scriptSeparator reads as text[0].
            if (words[1] != "." && words[1] != ",") {
                return "decimal-separator: " + words[1] + " is not . or ,";
            }
            action.text = words[1];
            break;
        default: break;
    }
    return {};
}

// The separator is a setting of the whole script: once, before every action.
std::string placeProblem(const Action& action, const std::vector<Action>& before) {
    if (action.kind != Action::Kind::DecimalSeparator) return {};
    // Checked before the position rule, so a second separator line reports "twice" rather than its
    // place.
    if (scriptSeparator(before)) return "decimal-separator: the script names it twice";
    if (!before.empty()) return "decimal-separator must come before the first action";
    return {};
}

}  // namespace

std::optional<char> scriptSeparator(const std::vector<Action>& actions) {
    for (const Action& action : actions) {
        if (action.kind == Action::Kind::DecimalSeparator) return action.text[0];
    }
    return std::nullopt;
}

bool isUserAction(const Action& action) {
    return action.kind != Action::Kind::Dump && action.kind != Action::Kind::DecimalSeparator;
}

std::string parseScript(std::istream& in, std::vector<Action>& actions) {
    std::string line;
    TextLines lines(in);
    // Numbers count every line, skipped blank and comment lines too, so they match the script
    // text.
    for (int number = 1; lines.next(line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        // A "#" starts a comment only as the first non-blank character; later on a line it is part
        // of a word.
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> words;
        std::string problem = splitWords(line, words);
        if (problem.empty()) {
            Action action;
            action.line = number;
            problem = readAction(words, action);
            if (problem.empty()) problem = placeProblem(action, actions);
            if (problem.empty()) actions.push_back(action);
        }
        if (!problem.empty()) return "line " + std::to_string(number) + ": " + visible(problem);
    }
    return {};
}

}  // namespace gasort
