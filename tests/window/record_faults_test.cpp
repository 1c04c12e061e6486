// What reaches the disk when the record file fails or the program is ended abruptly.
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "record/record_file.h"
#include "runtime/errors.h"
#include "support/form_fixture.h"
#include "support/scratch.h"
#include "support/scripted_dialogs.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

class RecordFaults : public testing::Test {
protected:
    void SetUp() override {
        // The complete record of the session, for comparison.
        full = session(dir / "full.csv", [](TForm1& form) { form.FormClose(); });
        ASSERT_GT(full.size(), 3 * RecordFile::kBufferSize);
    }
    // "New" with 120, then a 60-cycle roulette run recorded into `path`; `end` finishes it.
    std::string session(const fs::path& path, const std::function<void(TForm1&)>& end) {
        TForm1 form;
        test::ScriptedDialogs dialogs;
        form.setDialogs(&dialogs);
        dialogs.answers.push_back(path.string());
        form.BitBtn1Click();
        form.SpinEdit1.setValue(120);
        form.Button1Click();
        form.SpinEdit6.setValue(60);
        try {
            form.Button8Click();
        } catch (const InOutError&) {
            failures += 1;
        }
        end(form);
        return test::readFile(path);
    }

    test::ScratchDir scratch;
    const fs::path& dir = scratch.path;
    std::string full;
    int failures = 0;
};

TEST_F(RecordFaults, DiskFullInTheMiddleOfARunKeepsWhatWasWritten) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no file size limit to stand in for a full disk";
#endif
    // A file size limit stands in for a full disk: writes beyond it fail.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 2 * RecordFile::kBufferSize + 100;
    ::setrlimit(RLIMIT_FSIZE, &limited);
    const std::string written = session(dir / "full-disk.csv", [](TForm1& form) {
        try {
            form.FormClose();
        } catch (const InOutError&) {
        }
    });
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(failures, 1);
    // The buffers written before the failure are there, byte for byte, and nothing else.
    ASSERT_GE(written.size(), 2 * RecordFile::kBufferSize);
    EXPECT_LE(written.size(), limited.rlim_cur);
    EXPECT_EQ(written, full.substr(0, written.size()));
}

TEST_F(RecordFaults, WindowClosedWithTheFileOpenLeavesItComplete) {
    EXPECT_EQ(full.substr(full.size() - 4), ";0\r\n");
    EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 60);
}

TEST_F(RecordFaults, ProgramEndedRightAfterARunKeepsEveryLine) {
    // Cancel in the error box ends the program at once; SIGKILL gives it no chance at all.
    // Either way the run has handed its lines over by the time it ended.
#if !GTEST_HAS_DEATH_TEST
    GTEST_SKIP() << "no child processes on this platform";
#else
    const fs::path cancelled = dir / "cancelled.csv";
    EXPECT_EXIT(session(cancelled, [](TForm1&) { std::_Exit(0); }), testing::ExitedWithCode(0), "");
    EXPECT_EQ(test::readFile(cancelled), full);
    const fs::path killed = dir / "killed.csv";
    EXPECT_EXIT(session(killed, [](TForm1&) { ::kill(::getpid(), SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(test::readFile(killed), full);
#endif
}

}  // namespace
}  // namespace gasort
