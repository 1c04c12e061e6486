#pragma once

#include <string>

namespace gasort {

class TForm1;

// The program's state as the lab's "dump" prints it: counts, flags, every control model in the
// control table's order, the population with the elite slot, and the columns of the last redraw.
std::string dumpState(const TForm1& form);

}  // namespace gasort
