#pragma once

#include <string>

namespace gasort {

// `text` with what a message would hide shown as escapes: \t, \r, \n, \0, and \xNN for the
// other control characters.
std::string visible(const std::string& text);

}  // namespace gasort
