#pragma once

namespace gasort {

// SIGINT and SIGTERM while a batch or sweep runs: counted instead of ending the program, so
// that the table keeps every run that ends. While an Interruption lives its handlers are in
// place; the previous ones come back after it.
class Interruption {
public:
    Interruption();
    ~Interruption();
    Interruption(const Interruption&) = delete;
    Interruption& operator=(const Interruption&) = delete;

    // How many of the signals came, and the first one's number (0 before any).
    static int count();
    static int first();
    // "SIGINT" or "SIGTERM".
    static const char* name(int signal);
};

}  // namespace gasort
