#pragma once

#include <string>

namespace gasort {

// What keeps the lab's record action from taking `typed` as a record file name, or nothing:
// a name that is empty, holds a NUL, ends in "/", or names a folder or a device. The
// window's save dialog never returns such a name, so the action refuses it rather than
// adding ".csv" to it.
std::string recordNameProblem(const std::string& typed);

}  // namespace gasort
