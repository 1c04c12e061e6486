// SIGTERM, SIGINT and SIGHUP close the window as the close button does, so a recording
// program ends with its record file complete on disk.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "main_window.h"
#include "support/process.h"
#include "support/scratch.h"
#include "support/scripted_dialogs.h"
#include "termination_signals.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

constexpr const char* kChildRecord = "GASORT_TERMINATION_CHILD_RECORD";

// "New" with 20, then a three-cycle roulette run recorded into the file the dialogs answer.
void recordedSession(TForm1& form) {
    form.BitBtn1Click();
    form.SpinEdit1.setValue(20);
    form.Button1Click();
    form.SpinEdit6.setValue(3);
    form.Button8Click();
}

// The program under test: started by the test below, it records a session, says it is ready,
// and waits in the event loop for a signal. Skipped when run on its own.
TEST(TerminationChild, RecordsUntilSignalled) {
    const char* record = std::getenv(kChildRecord);
    if (record == nullptr) GTEST_SKIP() << "runs only as the child of TerminationSignals";
    Session session;
    TForm1& form = session.form();
    MainWindow window(session);
    test::ScriptedDialogs dialogs;
    dialogs.answers.push_back(std::string(record));
    window.setDialogs(&dialogs);
    closeOnTerminationSignals(&window);
    window.show();
    recordedSession(form);
    // Something still buffered, as a handler that has not ended yet would leave it.
    form.record.CSV.write("buffered\r\n");
    std::ofstream(std::string(record) + ".ready") << "ready";
    QApplication::exec();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(form.record.DO_CSV);
    window.setDialogs(nullptr);
}

TEST(TerminationSignals, CloseTheWindowAndTheRecordFile) {
    test::ScratchDir scratch;
    // The same session closed by the close handler, for comparison.
    const fs::path expectedPath = scratch.path / "expected.csv";
    {
        TForm1 form;
        test::ScriptedDialogs dialogs;
        dialogs.answers.push_back(expectedPath.string());
        form.setDialogs(&dialogs);
        recordedSession(form);
        form.FormClose();
    }
    const std::string expected = test::readFile(expectedPath) + "buffered\r\n";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        const fs::path record = scratch.path / ("signal" + std::to_string(signal) + ".csv");
        test::Process child({fs::read_symlink("/proc/self/exe").string(),
                             "--gtest_filter=TerminationChild.RecordsUntilSignalled"},
                            {}, {std::string(kChildRecord) + "=" + record.string()});
        ASSERT_TRUE(child.waitUntil([&] { return fs::exists(record.string() + ".ready"); }));
        child.signal(signal);
        EXPECT_EQ(child.wait(), 0) << "signal " << signal;
        EXPECT_EQ(test::readFile(record), expected) << "signal " << signal;
    }
}

}  // namespace
}  // namespace gasort
