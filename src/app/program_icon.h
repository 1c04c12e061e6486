#pragma once

#include <QIcon>

namespace gasort {

// The program's own picture for its window, so that a desktop shows it whether or not its
// window manager matches the window to the menu entry: the icon theme's, as the menu shows it,
// or the picture compiled in when the theme has none (a program run from its build tree).
QIcon programIcon();

}  // namespace gasort
