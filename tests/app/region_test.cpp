// The window in a region whose decimal separator is neither "." nor ",": Arabic regions use
// U+066B. The record file holds bytes read back with "." or ",", so the window writes ".".
#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>

#include "main_window.h"
#include "support/scratch.h"
#include "support/scripted_dialogs.h"
#include "ui_ga_unit1.h"

namespace gasort {
namespace {

TEST(Region, AnArabicRegionRecordsWithDecimalPoints) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    ASSERT_EQ(QLocale().decimalPoint(), QString(QChar(0x066B)));
    test::ScratchDir scratch;
    {
        Session session;
        MainWindow window(session);
        window.show();
        test::ScriptedDialogs dialogs;
        dialogs.answers.push_back((scratch.path / "arabic.csv").string());
        window.setDialogs(&dialogs);
        auto& ui = window.ui();
        EXPECT_EQ(ui.FloatSpinEdit1->text(), "1.10");
        QTest::mouseClick(ui.BitBtn1, Qt::LeftButton);
        QTest::mouseClick(ui.Button1, Qt::LeftButton);
        QTest::mouseClick(ui.Button8, Qt::LeftButton);
        QTest::mouseClick(ui.BitBtn1, Qt::LeftButton);
        window.setDialogs(nullptr);
    }
    QLocale::setDefault(previous);
    const std::string record = test::readFile(scratch.path / "arabic.csv");
    // One roulette cycle of 20 individuals: the variance and the mean are not whole numbers.
    ASSERT_FALSE(record.empty());
    EXPECT_EQ(record.find('\0'), std::string::npos);
    EXPECT_EQ(record.find(','), std::string::npos);
    EXPECT_NE(record.find('.'), std::string::npos) << record;
}

}  // namespace
}  // namespace gasort
