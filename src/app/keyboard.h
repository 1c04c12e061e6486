#pragma once

class QWidget;

namespace gasort {

// Return and Enter press the focused push button of the window, as Space does: once per key
// press, never by key repeat. The window's buttons are not default buttons (they would draw a
// frame), so Qt alone leaves these keys unused on them.
void pressButtonsOnReturn(QWidget* window);

}  // namespace gasort
