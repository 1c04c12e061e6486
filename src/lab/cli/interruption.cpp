/*
 * Counts SIGINT and SIGTERM while an Interruption lives, instead of letting them end the program,
 * and remembers which came first. Both handlers share the two atomics, and the constructor resets
 * them, so each Interruption starts from zero.
 */
#include "lab/cli/interruption.h"

#include <signal.h>

#include <atomic>

namespace gasort {

namespace {

std::atomic<int> signals{0};
std::atomic<int> firstSignal{0};
struct sigaction previousInt {
}, previousTerm{};

void onSignal(int number) {
    int none = 0;
    // The exchange succeeds only while firstSignal is still 0, so later signals never overwrite
    // the first.
    firstSignal.compare_exchange_strong(none, number);
    ++signals;
}

}  // namespace

Interruption::Interruption() {
    signals = 0;
    firstSignal = 0;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Writes of the table that a signal interrupts go on rather than fail.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, &previousInt);
    ::sigaction(SIGTERM, &action, &previousTerm);
}

Interruption::~Interruption() {
    ::sigaction(SIGINT, &previousInt, nullptr);
    ::sigaction(SIGTERM, &previousTerm, nullptr);
}

int Interruption::count() { return signals; }

int Interruption::first() { return firstSignal; }

// Any number other than SIGINT is named "SIGTERM".
const char* Interruption::name(int signal) { return signal == SIGINT ? "SIGINT" : "SIGTERM"; }

}  // namespace gasort
