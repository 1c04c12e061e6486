#pragma once

#include <stdexcept>
#include <string>

namespace gasort {

// What stops a command of gasort-lab: bad input, a file that cannot be read or written, an
// interruption. The message names the real reason; main prints it and exits with the code,
// 2 unless told otherwise.
class LabError : public std::runtime_error {
public:
    explicit LabError(const std::string& message, int exitCode = 2)
        : std::runtime_error(message), exitCode_(exitCode) {}
    int exitCode() const { return exitCode_; }

private:
    int exitCode_;
};

}  // namespace gasort
