/*
 * Builds the hint appended to a message about an unknown control name. It makes passes over
 * allControls: first a wrong use of quotes, then a name that matches once case and punctuation are
 * ignored, and otherwise a pointer to the full listing. Each hint starts with a space so it can
 * follow the message directly.
 */
#include <algorithm>
#include <cctype>

#include "lab/controls.h"

namespace gasort {

namespace {

// Letters and digits only, in lower case: "Mix it", "mix_it" and "MIX-IT" all read "mixit".
std::string folded(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return out;
}

}  // namespace

std::string unknownControlHint(std::string_view name) {
    // A name counts as quoted only when it has at least two characters and both ends are double
    // quotes; a lone '"' stays unquoted.
    const bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
    const std::string_view bare = quoted ? name.substr(1, name.size() - 2) : name;
    const auto controls = allControls();
    for (const ControlInfo& c : controls) {
        // Unquoted text equal to a caption, such as Mix_it, gets the hint to quote it. Empty
        // captions are skipped, so an empty name never matches a captionless control.
        if (!quoted && !c.caption.empty() && bare == c.caption) {
            return " (captions go in double quotes: \"" + c.caption + "\")";
        }
        if (quoted && bare == c.component) {
            return " (component names go without quotes: " + c.component + ")";
        }
    }
    // Folding makes "mix it" and "MIX-IT" both read "mixit", which matches the caption "Mix_it". A
    // name with no letters or digits folds to empty and gets no guess.
    const std::string wanted = folded(bare);
    for (const ControlInfo& c : controls) {
        if (!wanted.empty() && wanted == folded(c.component)) {
            return " (did you mean " + c.component + "?)";
        }
        if (!wanted.empty() && !c.caption.empty() && wanted == folded(c.caption)) {
            return " (did you mean \"" + c.caption + "\"?)";
        }
    }
    return " (gasort-lab controls lists every name)";
}

}  // namespace gasort
