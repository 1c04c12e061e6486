// The window on a screen of device pixel ratio 2; the ratio is fixed when the application
// starts, so these tests run in a program of their own.
#include <gtest/gtest.h>

#include <QApplication>

#include "window_font.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    gasort::useDesignedFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
