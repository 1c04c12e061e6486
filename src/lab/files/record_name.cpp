/*
 * Rejects a record file name that is empty, holds a NUL, ends in '/', or names an existing folder
 * or character or block device. When stat fails, as for a new name, only the checks on the text
 * apply.
 */
#include "lab/files/record_name.h"

#include <sys/stat.h>

namespace gasort {

std::string recordNameProblem(const std::string& typed) {
    if (typed.empty()) return "the file name is empty";
    // c_str would end the name at the NUL, so stat would judge a different path.
    if (typed.find('\0') != std::string::npos) return "the file name holds a NUL character";
    if (typed.back() == '/') return typed + " names a folder";
    struct stat status {};
    if (::stat(typed.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) return typed + " names a folder";
        if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return typed + " names a device";
    }
    return {};
}

}  // namespace gasort
