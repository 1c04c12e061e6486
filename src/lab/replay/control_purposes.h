#pragma once

#include <string_view>

namespace gasort {

// What a control is for, in a line, for the controls listing; empty for an unknown name.
std::string_view controlPurpose(std::string_view component);

}  // namespace gasort
