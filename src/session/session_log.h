#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "session/session.h"

namespace gasort {

// The session as a script of `gasort-lab run`: a line per user action, handed over as the
// action happens, so that a log cut short by a crash keeps every action before. A click that
// asks for the record file's name is written once it is answered ("record NAME", "record
// cancel"). The script starts with the decimal separator the session reads and writes
// decimals with, so that it replays the same anywhere. `gasort-lab run` of the lines gives
// the session's dumps and record files again, byte for byte.
class SessionLog : private Session::Observer {
public:
    using Write = std::function<void(const std::string& line)>;  // a line without its end

    // Starts logging `session`, which must outlive the log, and writes the script's first
    // lines at once.
    SessionLog(Session& session, Write write);
    ~SessionLog() override;
    SessionLog(const SessionLog&) = delete;
    SessionLog& operator=(const SessionLog&) = delete;

private:
    void actionStarts(const UserAction& action) override;
    void recordNameAnswered(const std::optional<std::string>& name) override;

    Session& session_;
    Write write_;
};

// The script line of an action, or nothing for a click that asks for the record file's name
// (its line is recordLine()). `asksRecordName`: the click will ask.
std::optional<std::string> scriptLine(const UserAction& action, bool asksRecordName);
// "record NAME" for a name answered in the save dialog, "record cancel" for none.
std::string recordLine(const std::optional<std::string>& name);
// The line that sets the decimal separator of a script.
std::string separatorLine(char decimalSeparator);

}  // namespace gasort
