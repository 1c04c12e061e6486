/*
 * Turns a link's fragment into a session ready to replay. It decodes the fragment to script text
 * and parses the whole script. It takes the script's separator or the default, and keeps only the
 * user actions before the first close.
 */
#include "script/link_script.h"

#include <algorithm>
#include <sstream>

#include "session/share_link.h"

namespace gasort {

bool readLinkScript(std::string_view fragment, char defaultSeparator, LinkScript& link,
                    std::string& error, std::size_t mostActions) {
    // Reset first, so a failed read leaves an empty LinkScript rather than whatever the caller
    // passed in.
    link = LinkScript{};
    std::string script;
    if (!scriptOfFragment(fragment, script, error)) return false;
    std::istringstream in(script);
    std::vector<Action> lines;
    if (std::string problem = parseScript(in, lines); !problem.empty()) {
        error = "the link's session has a line that cannot be run: " + problem;
        return false;
    }
    link.decimalSeparator = scriptSeparator(lines).value_or(defaultSeparator);
    const auto close = std::find_if(lines.begin(), lines.end(), [](const Action& action) {
        return action.kind == Action::Kind::Close;
    });
    // Counted before copying, so an oversized link is refused before anything is allocated; with
    // mostActions 3, four clicks before a close fail the read.
    const auto users = std::count_if(lines.begin(), close, isUserAction);
    if (static_cast<std::size_t>(users) > mostActions) {
        error = "the link's session holds " + std::to_string(users) + " actions, more than the " +
                std::to_string(mostActions) + " a link may hold";
        return false;
    }
    link.actions.reserve(static_cast<std::size_t>(users));
    std::copy_if(lines.begin(), close, std::back_inserter(link.actions), isUserAction);
    return true;
}

}  // namespace gasort
