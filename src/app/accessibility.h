#pragma once

class QWidget;

namespace gasort {

// Gives the window's controls the names a screen reader announces: a button or check box keeps
// its caption; a control without one is named after the label beside it, its hint, or what it
// is for ("Creation size", "Record file").
void nameControls(QWidget* window);

}  // namespace gasort
