#pragma once

#include <string>

namespace gasort {

// Writes to the standard output, and makes sure that all of it arrived: a full disk or a
// closed pipe throws LabError with the system's reason instead of passing as success.
void writeOut(const std::string& text);
// Flushes what was written; throws LabError when the flush fails.
void finishOut();
// Whether `path` names the file the standard output goes to.
bool isStandardOutput(const std::string& path);

}  // namespace gasort
