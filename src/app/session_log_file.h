#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "session/session_log.h"

namespace gasort {

// gasort --session-log FILE: the session's script written to a file a line at a time, each
// handed to the system at once, so that a crash or a kill keeps every action before it.
class SessionLogFile {
public:
    // Opens (creates or empties) the file; nothing, with `error` set, when it cannot.
    static std::unique_ptr<SessionLogFile> open(const std::string& path, Session& session,
                                                std::string& error);
    ~SessionLogFile();
    SessionLogFile(const SessionLogFile&) = delete;
    SessionLogFile& operator=(const SessionLogFile&) = delete;

private:
    SessionLogFile(std::FILE* file, std::string path);
    void write(const std::string& line);

    std::FILE* file_;
    std::string path_;
    bool failed_ = false;
    std::optional<SessionLog> log_;
};

}  // namespace gasort
