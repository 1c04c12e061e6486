/*
 * Turns the XPM picture compiled in from floppy.xpm into an icon.
 */
#include "floppy_icon.h"

#include <QPixmap>

namespace gasort {

namespace {
#include "floppy.xpm"
}  // namespace

QIcon floppyIcon() { return QIcon(QPixmap(floppy)); }

}  // namespace gasort
