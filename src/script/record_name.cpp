/*
 * Rejects a record file name typed in a script if it is empty, holds a NUL, ends in "/", or is a
 * path fileKind reports as a folder or device.
 */
#include "script/record_name.h"

#include "runtime/file_kind.h"

namespace gasort {

std::string recordNameProblem(const std::string& typed) {
    if (typed.empty()) return "the file name is empty";
    if (typed.find('\0') != std::string::npos) return "the file name holds a NUL character";
    // A trailing slash is refused without asking fileKind, whether or not such a folder exists.
    if (typed.back() == '/') return typed + " names a folder";
    const FileKind kind = fileKind(typed);
    if (kind == FileKind::Folder) return typed + " names a folder";
    if (kind == FileKind::Device) return typed + " names a device";
    return {};
}

}  // namespace gasort
