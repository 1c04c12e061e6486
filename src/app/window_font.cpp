#include "window_font.h"

#include <QApplication>
#include <QFont>

namespace gasort {

void useDesignedFont() {
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    QApplication::setFont(font);
}

}  // namespace gasort
