#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "lab/replay/controls.h"

namespace gasort {

// One line of an action script.
struct Action {
    enum class Kind { Click, Type, Step, Tick, Untick, Move, Record, RecordCancel, Dump, Close };
    Kind kind = Kind::Dump;
    int line = 0;
    std::string control;      // component name
    std::string text;         // typed text, or the record file name as typed in the dialog
    std::int64_t number = 0;  // steps or track bar position
};

// Reads a whole script. On the first line that cannot be read, returns false and sets `error`
// to "line N: what is wrong"; nothing of the script has run by then.
bool parseScript(std::istream& in, std::vector<Action>& actions, std::string& error);

}  // namespace gasort
