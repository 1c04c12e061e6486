#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "main_window.h"
#include "script/script.h"

namespace gasort {

// Reads a script for gasort --replay; false, with `error` saying why (the file, the line), for
// a file that cannot be read or a script that names a verb or control that does not exist.
bool readReplayScript(const std::string& path, std::vector<Action>& actions, std::string& error);

// Runs a script's actions in the shown window, as `gasort-lab run` runs them on a session: the
// record file's answers come from the script, "dump" prints what every control holds, and the
// messages and errors are printed ("MESSAGE: ...", "ERROR: ...") instead of waiting for the
// user in a box, an error going on as OK would. A "close" line ends the replay, not the
// window: the window is then the user's, with its dialogs back.
void replayInWindow(MainWindow& window, const std::vector<Action>& actions, std::ostream& out);

}  // namespace gasort
