#include "window_replay.h"

#include <cerrno>
#include <cstring>
#include <fstream>

#include "error_box.h"
#include "runtime/file_kind.h"
#include "runtime/visible_text.h"
#include "script/runner.h"

namespace gasort {

bool readReplayScript(const std::string& path, std::vector<Action>& actions, std::string& error) {
    const std::string shown = visible(path);
    // Judged before opening, as the lab does: a folder reads as an error deep in the first
    // read, and a device never ends.
    int cause = 0;
    const FileKind kind = fileKind(path, &cause);
    std::ifstream in;
    if (kind == FileKind::Folder || kind == FileKind::Device) {
        error = "the script " + shown + " is a " +
                (kind == FileKind::Folder ? "folder" : "device") + ", not a file";
        return false;
    }
    if (kind != FileKind::Missing) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        error = "cannot read the script " + shown + ": " + std::strerror(cause ? cause : errno);
        return false;
    }
    const std::string problem = parseScript(in, actions);
    if (problem.empty()) return true;
    error = "the script " + shown + ", " + problem;
    return false;
}

void replayInWindow(MainWindow& window, const std::vector<Action>& actions, std::ostream& out) {
    Session& session = window.session();
    // Messages wait in the session for the replay to print them.
    session.setDialogs(nullptr);
    {
        FormActuator actuator(session, &out, performShown);
        runActions(actions, actuator, out);
    }
    window.setDialogs(nullptr);
    out.flush();
}

}  // namespace gasort
