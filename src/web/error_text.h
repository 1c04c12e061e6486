#pragma once

#include <string>
#include <string_view>

namespace gasort::web {

// The text of the error box for an error that escaped a handler: the message as a sentence,
// then what the two answers do.
std::string errorBoxText(std::string_view message);

}  // namespace gasort::web
