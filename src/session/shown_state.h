#pragma once

#include <string>

#include "window/ga_unit1.h"

namespace gasort {

// What every control with a model shows, a line per row of the control table in its order:
// the component name and its state, separated by blanks.
//   spin box          "SpinEdit4 11 1 11"  (value, lower bound, upper bound)
//   decimal spin box  "FloatSpinEdit1 1.10"  (as the box shows it, with `decimalSeparator`)
//   check box         "CheckBox3 0"
//   track bar         "TrackBar2 100"
//   label             "Label7 Label7"  (its caption, which may hold blanks)
// The lab's dump and the page read this one form.
std::string shownState(const TForm1& form, char decimalSeparator);

}  // namespace gasort
