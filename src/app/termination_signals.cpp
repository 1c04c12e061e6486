#include "termination_signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>

namespace gasort {

namespace {

int wakeUp[2] = {-1, -1};  // the handler writes to [1]; the event loop reads [0]

extern "C" void onTerminationSignal(int) {
    // Only what is safe in a signal handler: one write to a non-blocking pipe. A full pipe
    // already holds a wake-up, so a failed write loses nothing.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(wakeUp[1], &byte, 1);
    errno = saved;
}

}  // namespace

void closeOnTerminationSignals(QWidget* window) {
    if (wakeUp[0] < 0 && ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0) return;
    auto* notifier = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window,
                     [target = QPointer<QWidget>(window)] {
                         char drained[64];
                         while (::read(wakeUp[0], drained, sizeof drained) > 0) {
                         }
                         if (target) target->close();
                         QApplication::closeAllWindows();
                     });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

}  // namespace gasort
