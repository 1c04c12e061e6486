// Takes a picture of the window for the documentation: plays a gasort-lab script on the real
// window's widgets and saves the window as the display shows it when the script ends. The
// README's pictures are taken under xvfb-run (docs/window.sh fixes the scale and the style).
// usage: window_shot SCRIPT PICTURE.png
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "display.h"
#include "error_box.h"
#include "main_window.h"
#include "script/script.h"
#include "widget_actuator.h"
#include "window_font.h"

namespace {

std::vector<gasort::Action> readScript(const char* file) {
    std::ifstream in(file);
    std::vector<gasort::Action> actions;
    const std::string error = in ? gasort::parseScript(in, actions) : "cannot read it";
    if (error.empty()) return actions;
    std::fprintf(stderr, "window_shot: %s: %s\n", file, error.c_str());
    std::exit(2);
}

// The window as the display shows it: every change the script made painted and handed to the
// display before its pixels are read back.
bool savePicture(QWidget& window, const QString& file) {
    window.repaint();
    QCoreApplication::processEvents();
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
    return !shot.isNull() && shot.save(file, "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: window_shot SCRIPT PICTURE.png\n", stderr);
        return 2;
    }
    const std::vector<gasort::Action> actions = readScript(argv[1]);
    const QString picture = QString::fromLocal8Bit(argv[2]);
    if (!gasort::displayNamed(argc, argv)) {
        std::fputs("window_shot: no display; run it under xvfb-run\n", stderr);
        return 1;
    }
    gasort::Session session;
    QApplication app(argc, argv);
    // A substitute face would change every caption's pixels.
    if (const QString warning = gasort::useDesignedFont(); !warning.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(warning));
        return 1;
    }
    // A blinking text cursor would be caught on or off.
    QApplication::setCursorFlashTime(0);
    gasort::setErrorBox([](QWidget*, const QString& text) {
        std::cout << "ERROR: " << text.toStdString() << "\n";
        return true;
    });

    gasort::MainWindow window(session);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fputs("window_shot: the window was never shown\n", stderr);
        return 1;
    }
    bool saved = false;
    {
        gasort::WidgetActuator actuator(session.form(), window, std::cout);
        actuator.beforeClose = [&] { saved = savePicture(window, picture); };
        gasort::runScript(actions, actuator, std::cout);
    }
    if (!saved) std::fprintf(stderr, "window_shot: cannot write %s\n", argv[2]);
    return saved ? 0 : 1;
}
