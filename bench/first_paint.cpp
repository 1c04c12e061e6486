// Starts a window, writes the monotonic clock (nanoseconds) when its first paint is done and
// ends at once. Built three times: as the program starts (its state, its font, the window of
// the layout with every binding), as a bare Qt Widgets window of the same size, and as that
// bare window with one line of text in the program's font (what any text costs: the font
// database, the font files, shaping and drawing glyphs).
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

#ifdef GASORT_FIRST_PAINT_PROGRAM
#include "main_window.h"
#include "window/ga_unit1.h"
#endif
#if defined(GASORT_FIRST_PAINT_PROGRAM) || defined(TEXT_FIRST_PAINT_PROGRAM)
#include <QLabel>

#include "window_font.h"
#endif

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The paint event is delivered before the picture reaches the screen: end on the
            // next turn of the event loop, after the flush.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    FirstPaint firstPaint;
#ifdef GASORT_FIRST_PAINT_PROGRAM
    gasort::Session session;
    QApplication app(argc, argv);
    gasort::useDesignedFont();
    gasort::MainWindow window(session);
#elif defined(TEXT_FIRST_PAINT_PROGRAM)
    QApplication app(argc, argv);
    gasort::useDesignedFont();
    QWidget window;
    window.resize(639, 422);
    QLabel text(QStringLiteral("do_Roulette"), &window);
#else
    QApplication app(argc, argv);
    QWidget window;
    window.resize(639, 422);
#endif
    window.installEventFilter(&firstPaint);
    window.show();
    return app.exec();
}
