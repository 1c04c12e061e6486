#include "program_icon.h"

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include "program_icon_pixels.h"

namespace gasort {

namespace {

QIcon builtInIcon() {
    const QImage image(reinterpret_cast<const uchar*>(kProgramIconPixels), kProgramIconSize,
                       kProgramIconSize, QImage::Format_ARGB32_Premultiplied);
    return QIcon(QPixmap::fromImage(image));
}

class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The paint event comes before the picture reaches the screen: the next turn of
            // the event loop is after the flush.
            QTimer::singleShot(0, qApp, [] { QApplication::setWindowIcon(programIcon()); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

QIcon programIcon() { return QIcon::fromTheme(QStringLiteral("gasort"), builtInIcon()); }

void setProgramIconAfterFirstPaint(QWidget* window) {
    window->installEventFilter(new IconAfterFirstPaint(window));
}

}  // namespace gasort
