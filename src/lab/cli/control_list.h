#pragma once

#include <string>

namespace gasort {

// The table `gasort-lab controls` prints: every control a script can name, with its caption
// as shown, its kind, its range and start value as a fresh program has them, and the script
// lines that act on it.
std::string controlsListing();

}  // namespace gasort
