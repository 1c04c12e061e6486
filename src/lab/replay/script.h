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

// Reads a whole script. Returns what is wrong with the first line that cannot be read, as
// "line N: what is wrong", or nothing; nothing of the script has run by then.
std::string parseScript(std::istream& in, std::vector<Action>& actions);

}  // namespace gasort
