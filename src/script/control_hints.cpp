/*
 * Builds the text that follows "unknown control NAME". It first checks for a known caption given
 * without quotes, or a component name given in quotes. Failing that, it offers at most three
 * nearest names, and otherwise points to the full listing.
 */
#include <algorithm>

#include "script/controls.h"
#include "script/nearest_names.h"

namespace gasort {

std::string unknownControlHint(std::string_view name) {
    const bool quoted = name.size() >= 2 && name.front() == '"' && name.back() == '"';
    const std::string_view bare = quoted ? name.substr(1, name.size() - 2) : name;
    const auto controls = allControls();
    for (const ControlInfo& c : controls) {
        if (!quoted && !c.caption.empty() && bare == c.caption) {
            return " (captions go in double quotes: \"" + c.caption + "\")";
        }
        if (quoted && bare == c.component) {
            return " (component names go without quotes: " + c.component + ")";
        }
    }
    // The nearest names, when few: a long list of guesses helps less than the listing.
    std::vector<std::string> names, shown;
    for (const ControlInfo& c : controls) {
        names.push_back(c.component);
        // `names` and `shown` stay index-aligned: a caption is matched bare but shown in quotes,
        // so an index found in `names` picks its display form in `shown`.
        shown.push_back(c.component);
        if (c.caption.empty()) continue;
        names.push_back(c.caption);
        shown.push_back("\"" + c.caption + "\"");
    }
    const std::vector<std::string> near = nearestNames(bare, names);
    if (!near.empty() && near.size() <= 3) {
        std::string hint;
        for (const std::string& name : near) {
            // std::find returns the first match, so a text that is both a component name and a
            // caption shows in its component form.
            const auto at = std::find(names.begin(), names.end(), name) - names.begin();
            hint += (hint.empty() ? "" : " or ") + shown[static_cast<std::size_t>(at)];
        }
        return " (did you mean " + hint + "?)";
    }
    return " (gasort-lab controls lists every name)";
}

}  // namespace gasort
