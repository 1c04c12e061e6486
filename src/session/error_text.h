#pragma once

#include <string>
#include <string_view>

namespace gasort {

// The text of the error box for an error that escaped a handler: its message, then what OK
// and Cancel do.
std::string errorBoxText(std::string_view message);

}  // namespace gasort
