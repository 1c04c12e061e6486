#pragma once

#include <string>

namespace gasort {

class TForm1;

// The program's state as the lab's "dump" prints it: counts, flags, every control the logic
// reads or writes, the population with the elite slot, and the columns of the last redraw.
std::string dumpState(const TForm1& form);

}  // namespace gasort
