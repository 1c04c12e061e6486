#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <iostream>

#include "command_line.h"
#include "display.h"
#include "main_window.h"
#include "program_icon.h"
#include "session/session.h"
#include "session_log_file.h"
#include "termination_signals.h"
#include "window_font.h"
#include "window_replay.h"

int main(int argc, char* argv[]) {
    gasort::StartOptions options = gasort::readStartOptions(argc, argv);
    switch (options.request) {
        case gasort::StartOptions::Request::Help: std::fputs(gasort::usageText(), stdout); return 0;
        case gasort::StartOptions::Request::Version:
            std::printf("gasort %s\n", GASORT_VERSION);
            return 0;
        case gasort::StartOptions::Request::Error:
            std::fprintf(stderr, "gasort: %s (gasort --help lists the options)\n",
                         options.error.c_str());
            return 2;
        case gasort::StartOptions::Request::Window: break;
    }
    // A script that cannot be run is refused before anything opens.
    std::vector<gasort::Action> replay;
    if (!options.replay.empty()) {
        std::string error;
        if (!gasort::readReplayScript(options.replay, replay, error)) {
            std::fprintf(stderr, "gasort: %s\n", error.c_str());
            return 2;
        }
    }
    // The toolkit sees only what is left of the command line.
    argc = static_cast<int>(options.toolkitArguments.size()) - 1;
    argv = options.toolkitArguments.data();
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
    gasort::MainWindow window(session, gasort::scriptSeparator(replay));
    // Opened once the window has set the region's decimal separator, which the log starts with.
    std::unique_ptr<gasort::SessionLogFile> log;
    if (!options.sessionLog.empty()) {
        std::string error;
        log = gasort::SessionLogFile::open(options.sessionLog, session, error);
        if (!log) {
            std::fprintf(stderr, "gasort: %s\n", error.c_str());
            return 2;
        }
    }
    gasort::closeOnTerminationSignals(&window);
    gasort::setProgramIconAfterFirstPaint(&window);
    window.show();
    if (!options.replay.empty()) {
        // Once the window is on the screen, so that the user sees where the session stands.
        QTimer::singleShot(0, &window, [&] { gasort::replayInWindow(window, replay, std::cout); });
    }
    return app->exec();
}
