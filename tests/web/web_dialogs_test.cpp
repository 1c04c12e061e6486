// The page's dialogs as the handlers see them: the record file's name is answered before the
// click, the messages are collected for the page to show after it.
#include "web_dialogs.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace gasort::web {
namespace {

TEST(WebDialogs, AnAnsweredNameIsTakenOnceWithItsExtension) {
    WebDialogs dialogs;
    dialogs.answerRecordFileName("runs/first");
    EXPECT_EQ(dialogs.askRecordFileName(), "runs/first.csv");
    // A question nobody answered beforehand is the page's fault, not a cancel.
    EXPECT_THROW(dialogs.askRecordFileName(), std::logic_error);
    dialogs.answerRecordFileName(std::nullopt);
    EXPECT_EQ(dialogs.askRecordFileName(), std::nullopt);
    dialogs.answerRecordFileName("kept.txt");
    dialogs.forgetAnswer();
    EXPECT_THROW(dialogs.askRecordFileName(), std::logic_error);
}

TEST(WebDialogs, MessagesAreHandedOverOnceInTheirOrder) {
    WebDialogs dialogs;
    EXPECT_EQ(dialogs.takeMessage(), std::nullopt);
    dialogs.showMessage("first");
    dialogs.showMessage("second");
    EXPECT_EQ(dialogs.takeMessage(), "first");
    EXPECT_EQ(dialogs.takeMessage(), "second");
    EXPECT_EQ(dialogs.takeMessage(), std::nullopt);
}

}  // namespace
}  // namespace gasort::web
