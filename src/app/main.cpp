#include <QApplication>

#include "main_window.h"
#include "termination_signals.h"
#include "window/ga_unit1.h"
#include "window_font.h"

int main(int argc, char* argv[]) {
    // The program's state exists before the window, as the store is allocated at start-up.
    gasort::TForm1 form;
    QApplication app(argc, argv);
    gasort::useDesignedFont();
    gasort::MainWindow window(form);
    gasort::closeOnTerminationSignals(&window);
    window.show();
    return app.exec();
}
