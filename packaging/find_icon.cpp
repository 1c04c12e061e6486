// Looks the program's icon up the way a desktop does, through the icon theme, and prints the
// size of the picture it found; exits with 1 when the theme does not know the icon. Run it on
// a display: the desktop's platform theme supplies the icon folders (the offscreen platform
// knows none).
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: find_icon NAME SIZE\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QIcon::setThemeName("hicolor");
    const QIcon icon = QIcon::fromTheme(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    const QImage image = icon.pixmap(size, size).toImage();
    if (icon.isNull() || image.isNull()) {
        std::fprintf(stderr, "find_icon: the theme has no icon %s\n", argv[1]);
        return 1;
    }
    std::printf("%s: %dx%d from the theme %s\n", argv[1], image.width(), image.height(),
                qPrintable(QIcon::themeName()));
    return 0;
}
