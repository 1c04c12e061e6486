#include "program_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace gasort {
namespace {

// The offscreen platform knows no icon theme, so the window gets the picture compiled in; it
// comes after the first paint, not before.
TEST(ProgramIcon, SetOnceTheWindowHasPainted) {
    QWidget window;
    window.resize(40, 30);
    setProgramIconAfterFirstPaint(&window);
    window.show();
    EXPECT_TRUE(QApplication::windowIcon().isNull());
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), QList<QSize>{QSize(64, 64)});
}

}  // namespace
}  // namespace gasort
