#pragma once

#include <stdexcept>
#include <string>

namespace gasort {

// What stops a command of gasort-lab: bad input, a file that cannot be read or written. The
// message names the real reason; main prints it and exits with code 2.
class LabError : public std::runtime_error {
public:
    explicit LabError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace gasort
