/*
 * Runs the widget tests on the offscreen platform with the window's designed font.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "window_font.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gasort::useDesignedFont();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
