/*
 * Splits the command line into the program's own requests and options and the arguments left to
 * Qt. readStartOptions walks argv once; optionValue takes --session-log and --replay in either
 * form and records an error in the options instead of stopping. Every other argument is kept, in
 * order, for the toolkit, and that list ends in a null pointer like argv.
 */
#include "command_line.h"

#include <cstring>
#include <string_view>

namespace gasort {

namespace {

// The value of an option given as "--name VALUE" or "--name=VALUE" at argv[i]; advances i past
// a separate value. False when argv[i] is not the option.
bool optionValue(std::string_view name, int argc, char* argv[], int& i, std::string& value,
                 std::string& error) {
    const std::string_view argument = argv[i];
    if (argument == name) {
        // A trailing option with nothing after it is an error, yet still returns true so it is not
        // handed to the toolkit.
        if (i + 1 >= argc) {
            error = std::string(name) + " needs a file name";
            return true;
        }
        value = argv[++i];
    } else if (argument.size() > name.size() && argument.substr(0, name.size()) == name &&
               argument[name.size()] == '=') {
        // "--replay=" gives an empty value, which the check below turns into "--replay needs a
        // file name".
        value = argument.substr(name.size() + 1);
    } else {
        return false;
    }
    // Only the first error is kept; a later empty value does not overwrite it.
    if (value.empty() && error.empty()) error = std::string(name) + " needs a file name";
    return true;
}

}  // namespace

StartOptions readStartOptions(int argc, char* argv[]) {
    using Request = StartOptions::Request;
    StartOptions options;
    options.toolkitArguments.push_back(argv[0]);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Help wins at once, over any earlier error or version.
        if (argument == "-h" || argument == "--help") {
            options.request = Request::Help;
            return options;
        }
        if (argument == "--version") {
            // This only replaces Window, so after --version an option error no longer turns the
            // request into Error.
            if (options.request == Request::Window) options.request = Request::Version;
        } else if (!optionValue("--session-log", argc, argv, i, options.sessionLog,
                                options.error) &&
                   !optionValue("--replay", argc, argv, i, options.replay, options.error)) {
            options.toolkitArguments.push_back(argv[i]);
        }
    }
    if (!options.error.empty() && options.request == Request::Window) {
        options.request = Request::Error;
    }
    // The null ends the list as argv[argc] does; main counts the arguments as its size minus one.
    options.toolkitArguments.push_back(nullptr);
    return options;
}

const char* usageText() {
    return "usage: gasort [-h | --help | --version] [--session-log FILE] [--replay SCRIPT]\n"
           "Opens the window of a genetic algorithm on a toy sorting problem (man gasort).\n"
           "  -h, --help            prints this help\n"
           "  --version             prints the version\n"
           "  --session-log FILE    writes every action in the window to FILE as it happens,\n"
           "                        as a script that gasort-lab run and --replay play again\n"
           "  --replay SCRIPT       runs a gasort-lab script's actions in the window at the\n"
           "                        start, then leaves the window to you\n"
           "The window needs a display (DISPLAY or WAYLAND_DISPLAY). The options of the Qt\n"
           "toolkit, such as -platform NAME, are taken as well.\n";
}

}  // namespace gasort
