#include "window_font.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>

namespace {

// The machines that build and run the program have the designed face (the package depends on
// it): nothing is said at start-up.
TEST(WindowFont, DesignedFaceInstalledStartsWithoutWarning) {
    EXPECT_EQ(gasort::useDesignedFont().toStdString(), "");
    EXPECT_EQ(QFontInfo(QApplication::font()).family().toStdString(), "Liberation Sans");
}

}  // namespace
