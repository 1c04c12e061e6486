#include "lab/files/input_file.h"

#include <cerrno>
#include <cstring>

#include "lab/text/lab_error.h"
#include "runtime/file_kind.h"
#include "runtime/visible_text.h"

namespace gasort {

InputFile::InputFile(const std::string& path, const std::string& what) : path_(path) {
    const std::string shown = shownName();
    if (path.empty()) throw LabError(what + ": the file name is empty");
    // Judged before opening: opening a FIFO without a writer would already block, and a
    // stream reads a folder as an error deep inside the first read.
    int error = 0;
    const FileKind kind = fileKind(path, &error);
    if (kind == FileKind::Missing) {
        throw LabError("cannot read " + what + " " + shown + ": " + std::strerror(error));
    }
    if (kind == FileKind::Folder) throw LabError(what + " " + shown + " is a folder, not a file");
    if (kind == FileKind::Device) throw LabError(what + " " + shown + " is a device, not a file");
    seekable_ = kind == FileKind::Regular;
    in_.open(path, std::ios::binary);
    if (!in_) throw LabError("cannot read " + what + " " + shown + ": " + std::strerror(errno));
}

std::string InputFile::shownName() const { return visible(path_); }

}  // namespace gasort
