#include "lab/files/picture_target.h"

#include <sys/stat.h>

#include "lab/text/visible_text.h"

namespace gasort {

std::string pictureTargetProblem(const std::string& file) {
    const std::string shown = visible(file);
    if (file.empty()) return "the chart file name is empty";
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0) return {};  // a new name
    struct stat target {};
    const bool resolved = ::stat(file.c_str(), &target) == 0;
    if (S_ISLNK(link.st_mode) && !resolved) {
        return "the chart file " + shown + " is a symbolic link to nothing; name another file";
    }
    if (!S_ISREG(target.st_mode)) {
        const char* kind = S_ISDIR(target.st_mode) ? "a folder"
                           : S_ISCHR(target.st_mode) || S_ISBLK(target.st_mode)
                               ? "a device"
                               : "not a regular file";
        return "the chart file " + shown + (S_ISLNK(link.st_mode) ? " leads to " : " is ") + kind +
               "; a chart goes only to a regular file or a new name";
    }
    return {};
}

}  // namespace gasort
