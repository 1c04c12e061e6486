#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "script/controls.h"

namespace gasort {

// One line of an action script. "decimal-separator C" (DecimalSeparator, `text` "." or ",")
// may stand before the first other line: the separator the script's typed decimals and its
// record files are written with.
struct Action {
    enum class Kind {
        Click,
        Type,
        Step,
        Tick,
        Untick,
        Move,
        Record,
        RecordCancel,
        Dump,
        Close,
        DecimalSeparator
    };
    Kind kind = Kind::Dump;
    int line = 0;
    std::string control;      // component name
    std::string text;         // typed text, or the record file name as typed in the dialog
    std::int64_t number = 0;  // steps or track bar position
};

// Reads a whole script. Returns what is wrong with the first line that cannot be read, as
// "line N: what is wrong", or nothing; nothing of the script has run by then.
std::string parseScript(std::istream& in, std::vector<Action>& actions);

// The decimal separator a script names, or nothing.
std::optional<char> scriptSeparator(const std::vector<Action>& actions);

// Whether a line is one the user did (not a dump or the separator).
bool isUserAction(const Action& action);

}  // namespace gasort
