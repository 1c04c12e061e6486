#include "record/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/errors.h"

namespace gasort {

namespace {

[[noreturn]] void raiseInOutError(int error) {
    throw InOutError(error == ENOSPC ? std::string("Disk full")
                                     : std::string("I/O error: ") + std::strerror(error));
}

}  // namespace

RecordFile::~RecordFile() {
    if (fd_ >= 0) ::close(fd_);
}

int RecordFile::open(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return errno != 0 ? errno : EIO;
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
        if (buffer_.size() == kBufferSize) flush();
    }
}

void RecordFile::flush() {
    std::size_t written = 0;
    while (written < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + written, buffer_.size() - written);
        if (n < 0 && errno == EINTR) continue;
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
