#include <QApplication>
#include <cstdio>

#include "command_line.h"
#include "display.h"
#include "main_window.h"
#include "program_icon.h"
#include "session/session.h"
#include "termination_signals.h"
#include "window_font.h"

int main(int argc, char* argv[]) {
    switch (gasort::startRequest(argc, argv)) {
        case gasort::StartRequest::Help: std::fputs(gasort::usageText(), stdout); return 0;
        case gasort::StartRequest::Version: std::printf("gasort %s\n", GASORT_VERSION); return 0;
        case gasort::StartRequest::Window: break;
    }
    if (!gasort::displayNamed(argc, argv)) {
        std::fprintf(stderr, "gasort: no display to open the window on (%s)\n",
                     "DISPLAY and WAYLAND_DISPLAY are not set");
        return 1;
    }
    // The program's state exists before the window, as the store is allocated at start-up.
    gasort::Session session;
    const auto app = gasort::openApplication(argc, argv);
    if (const QStringList unknown = QApplication::arguments().mid(1); !unknown.isEmpty()) {
        std::fprintf(stderr, "gasort: unknown argument %s (gasort --help lists the options)\n",
                     qPrintable(unknown.first()));
        return 2;
    }
    if (const QString warning = gasort::useDesignedFont(); !warning.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    }
    gasort::MainWindow window(session);
    gasort::closeOnTerminationSignals(&window);
    gasort::setProgramIconAfterFirstPaint(&window);
    window.show();
    return app->exec();
}
