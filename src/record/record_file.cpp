/*
 * Writes text to a file through a 4096-byte buffer over POSIX calls. open takes the file with an
 * exclusive non-blocking flock before emptying it, write fills the buffer and flushes it each time
 * it is full, and close flushes the rest before releasing the descriptor. Write failures surface
 * as InOutError, with ENOSPC reported as "Disk full".
 */
#include "record/record_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/errors.h"
#include "runtime/file_kind.h"

namespace gasort {

namespace {

[[noreturn]] void raiseInOutError(int error) {
    throw InOutError(error == ENOSPC ? std::string("Disk full")
                                     : std::string("I/O error: ") + std::strerror(error));
}

// Takes the file only when it is a regular one that no other writer holds, and only then
// empties it. O_NONBLOCK keeps a FIFO without a reader from blocking the open.
int takeFile(int fd) {
    int error = 0;
    const FileKind kind = openFileKind(fd, &error);
    if (kind == FileKind::Missing) return error;
    if (kind != FileKind::Regular) return kind == FileKind::Folder ? EISDIR : ENODEV;
    // The lock comes before ftruncate, so a file whose lock another holder keeps fails here with
    // its contents untouched.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno;
    if (::ftruncate(fd, 0) != 0) return errno;
    const int flags = ::fcntl(fd, F_GETFL);
    // O_NONBLOCK only guards the open; clearing it lets later writes block as usual.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return errno;
    return 0;
}

}  // namespace

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

int RecordFile::open(const std::string& path) {
    // A name with a NUL in it would name a different, shorter file.
    if (path.find('\0') != std::string::npos) return EINVAL;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    // A failed open that left errno at 0 still returns a nonzero code, EIO.
    if (fd < 0) return errno != 0 ? errno : EIO;
    if (const int error = takeFile(fd)) {
        ::close(fd);
        return error;
    }
    fd_ = fd;
    buffer_.clear();
    buffer_.reserve(kBufferSize);
    return 0;
}

void RecordFile::write(std::string_view text) {
    while (!text.empty()) {
        const std::size_t room = kBufferSize - buffer_.size();
        const std::size_t part = text.size() < room ? text.size() : room;
        buffer_.append(text.substr(0, part));
        text.remove_prefix(part);
        // A full buffer is flushed at once; a shorter remainder waits in the buffer for later text
        // or close.
        if (buffer_.size() == kBufferSize) flush();
    }
}

void RecordFile::flush() {
    if (fd_ < 0) return;
    std::size_t written = 0;
    while (written < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as ENOSPC. The buffer is dropped before raising, so a later
        // flush or close does not send those bytes again.
        if (n <= 0) {
            const int error = n < 0 ? errno : ENOSPC;
            buffer_.clear();
            raiseInOutError(error);
        }
        written += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void RecordFile::close() {
    if (fd_ < 0) return;
    int error = 0;
    try {
        flush();
    } catch (const InOutError&) {
        ::close(fd_);
        fd_ = -1;
        throw;
    }
    if (::close(fd_) != 0) error = errno;
    fd_ = -1;
    if (error != 0) raiseInOutError(error);
}

}  // namespace gasort
