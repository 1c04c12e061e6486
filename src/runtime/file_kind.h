#pragma once

#include <string>

namespace gasort {

// What a name on the file system stands for, as far as reading or writing a file goes: the
// record file, the lab's inputs and its charts refuse a folder or a device by it.
enum class FileKind {
    Missing,  // nothing there, or it cannot be looked at (the error tells why)
    Regular,
    Folder,
    Device,  // a character or block device
    Link,    // a symbolic link, when links are not followed
    Other,   // a FIFO or a socket
};

// The kind of what `path` names, following symbolic links; for FileKind::Missing, `error`
// (when given) gets the system's error number.
FileKind fileKind(const std::string& path, int* error = nullptr);
// The same without following a symbolic link at the end of `path`.
FileKind linkKind(const std::string& path);
// The kind of an open file.
FileKind openFileKind(int fd, int* error = nullptr);

}  // namespace gasort
