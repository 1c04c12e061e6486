#include "program_icon.h"

#include <QImage>
#include <QPixmap>

#include "program_icon_pixels.h"

namespace gasort {

namespace {

QIcon builtInIcon() {
    const QImage image(reinterpret_cast<const uchar*>(kProgramIconPixels), kProgramIconSize,
                       kProgramIconSize, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace

QIcon programIcon() { return QIcon::fromTheme(QStringLiteral("gasort"), builtInIcon()); }

}  // namespace gasort
