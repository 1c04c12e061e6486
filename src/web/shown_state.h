#pragma once

#include <string>

#include "window/ga_unit1.h"

namespace gasort::web {

// What the controls show, one line per row of the control table, fields separated by tabs:
// an integer spin box its value, lower and upper bound; the decimal spin box its text with the
// form's decimal separator; a check box 1 or 0; a track bar its position; a label its caption;
// every other control an empty line.
std::string shownState(const TForm1& form);

}  // namespace gasort::web
