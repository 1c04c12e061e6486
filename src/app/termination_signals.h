#pragma once

class QWidget;

namespace gasort {

// SIGTERM, SIGINT and SIGHUP (logout, kill, Ctrl+C) end the program as the close button
// does: `window` is closed, so its close handler closes the record file, and then every other
// window, so that an open dialog does not keep the program alive. The signal handler only
// wakes the event loop; the closing runs there, between events.
void closeOnTerminationSignals(QWidget* window);

}  // namespace gasort
