/*
 * Maps the results of stat, lstat and fstat onto FileKind through one shared classifier, so the
 * three lookups sort what they find the same way.
 */
#include "runtime/file_kind.h"

#include <sys/stat.h>

#include <cerrno>

namespace gasort {

namespace {

FileKind kindOf(int result, const struct stat& status, int* error) {
    // Any failure of the call, not only a name that does not exist, gives Missing; errno is read
    // right after the call and before any other work.
    if (result != 0) {
        if (error != nullptr) *error = errno;
        return FileKind::Missing;
    }
    if (S_ISREG(status.st_mode)) return FileKind::Regular;
    if (S_ISDIR(status.st_mode)) return FileKind::Folder;
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) return FileKind::Device;
    // Only lstat reports a link itself; stat and fstat have already followed a link to its target,
    // so after them this test does not match.
    if (S_ISLNK(status.st_mode)) return FileKind::Link;
    return FileKind::Other;
}

}  // namespace

FileKind fileKind(const std::string& path, int* error) {
    struct stat status {};
    const int result = ::stat(path.c_str(), &status);
    return kindOf(result, status, error);
}

FileKind linkKind(const std::string& path) {
    struct stat status {};
    const int result = ::lstat(path.c_str(), &status);
    return kindOf(result, status, nullptr);
}

FileKind openFileKind(int fd, int* error) {
    struct stat status {};
    const int result = ::fstat(fd, &status);
    return kindOf(result, status, error);
}

}  // namespace gasort
