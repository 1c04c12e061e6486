#pragma once

#include <string>
#include <vector>

namespace gasort {

// What the command line asks for. The help and the version need no display, so they are
// answered before the toolkit starts. The program's own options are taken out; every other
// argument is left to the toolkit, which takes its own options (-platform NAME, -style NAME,
// ...) and leaves the rest as unknown.
struct StartOptions {
    enum class Request { Window, Help, Version, Error };
    Request request = Request::Window;
    std::string sessionLog;  // --session-log FILE: where the session is written as a script
    std::string replay;      // --replay SCRIPT: the actions run in the window at the start
    std::string error;       // for Request::Error: what is wrong, for one line on stderr
    std::vector<char*> toolkitArguments;  // the program's name and what is left for the toolkit
};
StartOptions readStartOptions(int argc, char* argv[]);

// The text of --help, ending with a line break.
const char* usageText();

}  // namespace gasort
