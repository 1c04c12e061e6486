#pragma once

#include <QIcon>

class QWidget;

namespace gasort {

// The program's own picture for its window, so that a desktop shows it whether or not its
// window manager matches the window to the menu entry: the icon theme's, as the menu shows it,
// or the picture compiled in when the theme has none (a program run from its build tree).
QIcon programIcon();

// Gives the application that icon once `window` has painted for the first time: the theme
// lookup reads the theme's index, some milliseconds that the first picture need not wait for.
void setProgramIconAfterFirstPaint(QWidget* window);

}  // namespace gasort
