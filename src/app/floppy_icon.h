#pragma once

#include <QIcon>

namespace gasort {

// The record button's 16 x 16 picture. Read from the picture compiled in rather than from a
// file: naming a file makes Qt load every image-format plugin to learn its format, which cost
// the start-up a few milliseconds and the process about a mebibyte.
QIcon floppyIcon();

}  // namespace gasort
