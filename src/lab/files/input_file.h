#pragma once

#include <fstream>
#include <string>

namespace gasort {

// An input of a command: a script, a record file or a table. Regular files and pipes
// (`<(...)`, FIFOs) are read; a folder, a device or a missing file throws LabError naming
// the file and why. `what` names the input in the message ("the script", "the table").
class InputFile {
public:
    InputFile(const std::string& path, const std::string& what);

    std::istream& stream() { return in_; }
    const std::string& path() const { return path_; }
    // The name as a message shows it, control characters escaped.
    std::string shownName() const;
    // Whether the input can be read again from a position (a regular file can, a pipe not).
    bool seekable() const { return seekable_; }

private:
    std::string path_;
    std::ifstream in_;
    bool seekable_ = false;
};

}  // namespace gasort
