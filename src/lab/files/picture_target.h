#pragma once

#include <string>

namespace gasort {

// What keeps a chart from being written to `file`, or nothing. A picture goes only to a new
// name or over a regular file (also through a symbolic link to one): writing it beside a
// device, FIFO or folder and renaming it there would replace that with a regular file.
std::string pictureTargetProblem(const std::string& file);

}  // namespace gasort
