#pragma once

#include <string_view>

namespace gasort {

// The decimal separator the program writes and reads, from the one the user's region uses
// (as UTF-8): "," where the region uses ",", else "." A record file is read back with one of
// those two, and the record line holds bytes, so a separator such as U+066B (Arabic) gives ".".
char decimalSeparatorFor(std::string_view regionSeparator);

}  // namespace gasort
