#pragma once

#include <stdexcept>
#include <string>

namespace gasort {

// An error that no handler catches: it ends the handler that raised it and every handler that
// called it, and the window reports its message in the error box.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raised by a floating-point operation that has no valid result.
class InvalidOperationError : public RuntimeError {
public:
    InvalidOperationError() : RuntimeError("Invalid floating point operation") {}
};

// Raised when writing or closing the record file fails.
class InOutError : public RuntimeError {
public:
    using RuntimeError::RuntimeError;
};

}  // namespace gasort
