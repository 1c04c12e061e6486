/*
 * Checks that a display is named before Qt starts and, while QApplication is built, routes Qt's
 * messages through a handler that turns a fatal one into a single line and exit status 1; the
 * earlier handler is put back afterwards.
 */
#include "display.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace gasort {

namespace {

const char* const kDisplayVariables[] = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// NAME=value of every variable that names a display, for the message.
std::string namedDisplays() {
    std::string text;
    for (const char* variable : kDisplayVariables) {
        if (!isSet(variable)) continue;
        text += (text.empty() ? "" : ", ") + std::string(variable) + "=" + std::getenv(variable);
    }
    // With no variable set, the display can only have come from the -platform option.
    return text.empty() ? "the command line" : text;
}

QtMessageHandler toolkitHandler = nullptr;

void exitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        // Non-fatal messages go to the handler installed before, or straight to stderr when there
        // was none.
        if (toolkitHandler != nullptr) {
            toolkitHandler(type, context, message);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(message));
        }
        return;
    }
    std::fprintf(stderr, "gasort: cannot open the window on the display named by %s\n",
                 namedDisplays().c_str());
    std::fflush(stderr);
    // _Exit ends the process at once, without destructors or atexit handlers, so the toolkit does
    // not go on to abort.
    std::_Exit(1);
}

}  // namespace

bool displayNamed(int argc, const char* const argv[]) {
    for (const char* variable : kDisplayVariables) {
        if (isSet(variable)) return true;
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
            return true;
        }
    }
    return false;
}

std::unique_ptr<QApplication> openApplication(int& argc, char** argv) {
    toolkitHandler = qInstallMessageHandler(exitOnFatalMessage);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(toolkitHandler);
    return app;
}

}  // namespace gasort
