/*
 * Turns a script's text into Actions. Each line that is not blank or a comment is split into
 * words, its verb and arguments are checked, and control names are resolved to their component
 * name. The first bad line stops reading with "line N: ...", and actions from earlier lines stay
 * in the vector. withDefaultExtension gives record file names a .csv ending when they have no
 * extension.
 */
#include "lab/script.h"

#include <charconv>
#include <filesystem>

namespace gasort {

namespace {

// Splits a line into words at blanks; a word in double quotes may hold blanks and keeps its
// quotes (so that a caption can be told from a component name).
bool splitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        // Blanks are space, tab and carriage return, so files with CRLF line ends read the same.
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // A quote counts only at the start of a word. For example, type "Pop size" 40 gives the
        // words type, "Pop size" and 40, while a"b stays one bare word.
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos) {
                error = "a double quote is not closed";
                return false;
            }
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
    return true;
}

bool readInteger(const std::string& word, std::int64_t& value) {
    // from_chars takes no leading plus, so it is skipped here. "+5" reads 5 and "-3" reads -3,
    // while a lone "+" and "5x" both fail.
    const char* begin = word.data() + (word.size() > 1 && word[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

std::string unquoted(const std::string& word) {
    // Removes one pair of outer quotes; any other word is returned unchanged.
    return word.size() >= 2 && word.front() == '"' && word.back() == '"'
               ? word.substr(1, word.size() - 2)
               : word;
}

// Reads one non-empty line into `action`; returns what is wrong, or nothing.
std::string readAction(const std::vector<std::string>& words, Action& action) {
    const std::string& verb = words[0];
    const auto arguments = words.size() - 1;
    // Accepts a decimal spin box wherever a spin box is asked for, since type and step handle
    // both. On success it stores the control's component name, so a script that names a control by
    // its caption ends up with the component.
    const auto wantControl = [&](ControlKind kind, const char* what) -> std::string {
        if (arguments < 1) return verb + ": the control's name is missing";
        const auto control = findControl(words[1]);
        if (!control) return "unknown control " + words[1];
        if (control->kind != kind &&
            !(kind == ControlKind::SpinBox && control->kind == ControlKind::DecimalSpinBox)) {
            return verb + ": " + words[1] + " is not " + what;
        }
        action.control = control->component;
        return {};
    };
    const auto wantCount = [&](std::size_t count) -> std::string {
        if (arguments < count) return verb + ": an argument is missing";
        if (arguments > count) return verb + ": too many arguments";
        return {};
    };
    std::string problem;
    if (verb == "click") {
        action.kind = Action::Kind::Click;
        // The argument count is checked before the control, so a click with two arguments reports
        // too many arguments even when the name is unknown.
        if (!(problem = wantCount(1)).empty()) return problem;
        return wantControl(ControlKind::Button, "a button");
    }
    if (verb == "type") {
        action.kind = Action::Kind::Type;
        if (!(problem = wantCount(2)).empty()) return problem;
        if (!(problem = wantControl(ControlKind::SpinBox, "a spin box")).empty()) return problem;
        action.text = unquoted(words[2]);
        return {};
    }
    if (verb == "step") {
        action.kind = Action::Kind::Step;
        if (!(problem = wantCount(2)).empty()) return problem;
        if (!(problem = wantControl(ControlKind::SpinBox, "a spin box")).empty()) return problem;
        // A step needs an explicit sign: "+3" and "-3" pass, but "3" is refused even though it
        // reads as a number.
        if ((words[2][0] != '+' && words[2][0] != '-') || !readInteger(words[2], action.number)) {
            return "step: " + words[2] + " is not +N or -N";
        }
        return {};
    }
    if (verb == "tick" || verb == "untick") {
        action.kind = verb == "tick" ? Action::Kind::Tick : Action::Kind::Untick;
        if (!(problem = wantCount(1)).empty()) return problem;
        return wantControl(ControlKind::CheckBox, "a check box");
    }
    if (verb == "move") {
        action.kind = Action::Kind::Move;
        if (!(problem = wantCount(2)).empty()) return problem;
        if (!(problem = wantControl(ControlKind::TrackBar, "a track bar")).empty()) return problem;
        if (!readInteger(words[2], action.number)) return "move: " + words[2] + " is not a number";
        return {};
    }
    if (verb == "record") {
        if (!(problem = wantCount(1)).empty()) return problem;
        // Only the bare word cancel cancels. A quoted "cancel" is a file name and becomes
        // cancel.csv.
        action.kind = words[1] == "cancel" ? Action::Kind::RecordCancel : Action::Kind::Record;
        action.text = withDefaultExtension(unquoted(words[1]));
        return {};
    }
    if (verb == "dump" || verb == "close") {
        action.kind = verb == "dump" ? Action::Kind::Dump : Action::Kind::Close;
        return wantCount(0);
    }
    return "unknown action " + verb;
}

}  // namespace

std::string withDefaultExtension(const std::string& typed) {
    // A name with no extension gets .csv: run becomes run.csv, while run.txt stays as typed.
    return std::filesystem::path(typed).has_extension() ? typed : typed + ".csv";
}

bool parseScript(std::istream& in, std::vector<Action>& actions, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        // Blank lines and lines whose first non-blank character is # are skipped but still
        // counted, so error line numbers match the file.
        if (first == std::string::npos || line[first] == '#') continue;
        std::vector<std::string> words;
        std::string problem;
        if (splitWords(line, words, problem)) {
            Action action;
            action.line = number;
            problem = readAction(words, action);
            if (problem.empty()) actions.push_back(action);
        }
        if (!problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
    }
    return true;
}

}  // namespace gasort
