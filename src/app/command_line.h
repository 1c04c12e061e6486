#pragma once

namespace gasort {

// What the command line asks for. The help and the version need no display, so they are
// answered before the toolkit starts; every other argument is left to the toolkit, which
// takes its own options (-platform NAME, -style NAME, ...) and leaves the rest as unknown.
enum class StartRequest { Window, Help, Version };
StartRequest startRequest(int argc, const char* const argv[]);

// The text of --help, ending with a line break.
const char* usageText();

}  // namespace gasort
