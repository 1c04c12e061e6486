#include "command_line.h"

#include <cstring>

namespace gasort {

StartRequest startRequest(int argc, const char* const argv[]) {
    StartRequest request = StartRequest::Window;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) {
            return StartRequest::Help;
        }
        if (std::strcmp(argv[i], "--version") == 0) request = StartRequest::Version;
    }
    return request;
}

const char* usageText() {
    return "usage: gasort [-h | --help | --version]\n"
           "Opens the window of a genetic algorithm on a toy sorting problem (man gasort).\n"
           "  -h, --help   prints this help\n"
           "  --version    prints the version\n"
           "The window needs a display (DISPLAY or WAYLAND_DISPLAY). The options of the Qt\n"
           "toolkit, such as -platform NAME, are taken as well.\n";
}

}  // namespace gasort
