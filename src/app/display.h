#pragma once

#include <QApplication>
#include <memory>

namespace gasort {

// True when the environment or the command line names a display for the window: DISPLAY,
// WAYLAND_DISPLAY, QT_QPA_PLATFORM or the toolkit's -platform option. Without one the toolkit
// would end the process with abort() and a page about platform plugins.
bool displayNamed(int argc, const char* const argv[]);

// Makes the application object. When the display that was named cannot be reached (a DISPLAY
// without a server behind it, WAYLAND_DISPLAY without the toolkit's Wayland plugin), the
// toolkit's abort becomes one line that says so and exit status 1.
std::unique_ptr<QApplication> openApplication(int& argc, char** argv);

}  // namespace gasort
