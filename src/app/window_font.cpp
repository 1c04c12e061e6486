/*
 * Sets the application font to the designed face at 11 pixels, then asks Qt which family it
 * actually resolved.
 */
#include "window_font.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>

namespace gasort {

QString useDesignedFont() {
    const QString designed = QStringLiteral("Liberation Sans");
    QFont font(designed);
    font.setPixelSize(11);
    QApplication::setFont(font);
    const QString used = QFontInfo(font).family();
    // Compared without case, so a family reported in other capitals still counts as the designed
    // one.
    if (used.compare(designed, Qt::CaseInsensitive) == 0) return {};
    return QStringLiteral(
               "gasort: the font \"%1\" is not installed; the window uses \"%2\", in "
               "which some captions do not fit (the package fonts-liberation2 "
               "has the font)")
        .arg(designed, used);
}

}  // namespace gasort
