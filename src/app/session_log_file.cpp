/*
 * Opens the log file and hooks a SessionLog that writes each line there and flushes it. The
 * destructor drops the SessionLog before closing the file, so no line reaches a closed file.
 */
#include "session_log_file.h"

#include <cerrno>
#include <cstring>

namespace gasort {

std::unique_ptr<SessionLogFile> SessionLogFile::open(const std::string& path, Session& session,
                                                     std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) {
        error = "cannot write the session log " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    std::unique_ptr<SessionLogFile> log(new SessionLogFile(file, path));
    // The raw pointer stays valid: log_ lives inside the object and is reset first in the
    // destructor.
    log->log_.emplace(session, [raw = log.get()](const std::string& line) { raw->write(line); });
    return log;
}

SessionLogFile::SessionLogFile(std::FILE* file, std::string path)
    : file_(file), path_(std::move(path)) {}

SessionLogFile::~SessionLogFile() {
    log_.reset();
    std::fclose(file_);
}

void SessionLogFile::write(const std::string& line) {
    if (failed_) return;
    // A failure of the text, the newline or the flush stops all later writes.
    if (std::fputs(line.c_str(), file_) < 0 || std::fputc('\n', file_) == EOF ||
        std::fflush(file_) != 0) {
        // The session goes on; the log says once that it stopped.
        failed_ = true;
        std::fprintf(stderr, "gasort: the session log %s cannot be written (%s); it stops here\n",
                     path_.c_str(), std::strerror(errno));
    }
}

}  // namespace gasort
