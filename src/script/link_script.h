#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "script/script.h"

namespace gasort {

// The most user actions a link may hold: a long teaching session has a few thousand, so more
// than this is a damaged or hostile link, whose replay would keep the page busy for minutes.
constexpr std::size_t kMostLinkActions = 100000;

// A session carried by a link, ready to replay: the decimal separator it was made with and
// its user actions up to the first "close" (the window's closing ends a session), without
// its dumps.
struct LinkScript {
    char decimalSeparator = '.';
    std::vector<Action> actions;
};

// Reads the session of a link's fragment (see share_link.h). False, with `error` saying what
// is wrong, for a link that cannot be read, a script line that names a verb or control that
// does not exist, or more than kMostLinkActions actions; nothing of it has run by then.
// `defaultSeparator` stands where the script names none.
bool readLinkScript(std::string_view fragment, char defaultSeparator, LinkScript& link,
                    std::string& error, std::size_t mostActions = kMostLinkActions);

}  // namespace gasort
