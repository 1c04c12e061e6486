#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace gasort {

// One thing a user does to the program: an action on a control of the window, named by its row
// in the control table, or the closing of the window.
struct UserAction {
    enum class Kind {
        Click,   // a button
        Type,    // text typed into a spin box, taken when editing ends
        Step,    // a spin box's arrows, `number` clicks (negative: down)
        Tick,    // a check box
        Untick,  // a check box
        Move,    // a track bar, to position `number`
        Close,   // the window
    };
    Kind kind = Kind::Click;
    std::size_t control = 0;
    std::string text = {};
    std::int64_t number = 0;
};

}  // namespace gasort
