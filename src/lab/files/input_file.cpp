#include "lab/files/input_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "lab/text/lab_error.h"
#include "lab/text/visible_text.h"

namespace gasort {

InputFile::InputFile(const std::string& path, const std::string& what) : path_(path) {
    const std::string shown = shownName();
    if (path.empty()) throw LabError(what + ": the file name is empty");
    // Judged before opening: opening a FIFO without a writer would already block, and a
    // stream reads a folder as an error deep inside the first read.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        throw LabError("cannot read " + what + " " + shown + ": " + std::strerror(errno));
    }
    if (S_ISDIR(status.st_mode)) throw LabError(what + " " + shown + " is a folder, not a file");
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        throw LabError(what + " " + shown + " is a device, not a file");
    }
    seekable_ = S_ISREG(status.st_mode);
    in_.open(path, std::ios::binary);
    if (!in_) throw LabError("cannot read " + what + " " + shown + ": " + std::strerror(errno));
}

std::string InputFile::shownName() const { return visible(path_); }

}  // namespace gasort
