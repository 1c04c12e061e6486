// The two automatic runs, the record file button and the record lines they write.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "record/record_line.h"
#include "runtime/errors.h"
#include "support/file_size_limit.h"
#include "support/form_fixture.h"
#include "support/platform.h"
#include "support/scratch.h"
#include "support/scripted_dialogs.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        result.push_back(text.substr(start, end - start));
    }
    return result;
}

class Runs : public test::FormTest {
protected:
    void SetUp() override { form.setDialogs(&dialogs); }

    fs::path openRecord(const std::string& name = "run.csv") {
        const fs::path path = dir / name;
        dialogs.answers.push_back(path.string());
        form.BitBtn1Click();
        EXPECT_TRUE(form.record.DO_CSV);
        return path;
    }
    std::string closeRecord(const fs::path& path) {
        form.BitBtn1Click();
        return test::readFile(path);
    }

    test::ScriptedDialogs dialogs;
    test::ScratchDir scratch;
    const fs::path& dir = scratch.path;
};

TEST_F(Runs, RecordFileOpensEmptyAndClosesWithAMessage) {
    const fs::path path = dir / "old.csv";
    std::ofstream(path) << "previous run";
    dialogs.answers.push_back(path.string());
    form.BitBtn1Click();
    EXPECT_TRUE(form.record.DO_CSV);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(closeRecord(path), "");
    EXPECT_FALSE(form.record.DO_CSV);
    EXPECT_EQ(dialogs.messages,
              (std::vector<std::string>{"Record file: " + path.string() + " has been closed."}));
}

TEST_F(Runs, CancelledDialogChangesNothing) {
    form.BitBtn1Click();
    EXPECT_EQ(dialogs.asked, 1);
    EXPECT_FALSE(form.record.DO_CSV);
    EXPECT_TRUE(dialogs.messages.empty());
}

// The browser asks for the name before the click, so the button must tell beforehand whether
// the click will ask: before opening, not while open, again after closing and after a failed
// opening.
TEST_F(Runs, RecordButtonTellsWhetherItsClickAsksForAName) {
    const auto asksAsItSaid = [&] {
        const bool said = form.BitBtn1AsksFileName();
        const int asked = dialogs.asked;
        form.BitBtn1Click();
        EXPECT_EQ(dialogs.asked - asked, said ? 1 : 0);
        return said;
    };
    dialogs.answers.push_back((dir / "run.csv").string());
    EXPECT_TRUE(asksAsItSaid());   // opens
    EXPECT_FALSE(asksAsItSaid());  // closes
    dialogs.answers.push_back((dir / "no such folder" / "run.csv").string());
    EXPECT_TRUE(asksAsItSaid());  // fails to open
    EXPECT_TRUE(asksAsItSaid());  // cancelled
}

TEST_F(Runs, UnopenableFileIsReported) {
    const std::string name = (dir / "no such folder" / "run.csv").string();
    dialogs.answers.push_back(name);
    form.BitBtn1Click();
    EXPECT_FALSE(form.record.DO_CSV);
    EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Cannot open file " + name}));
}

TEST_F(Runs, LongNameIsOpenedWhole) {
    const std::string longName = std::string(200, 'a') + "/" + std::string(200, 'b') + ".csv";
    fs::create_directories(dir / std::string(200, 'a'));
    const fs::path path = openRecord(longName);
    EXPECT_TRUE(fs::exists(path));
    form.FormClose();
    EXPECT_FALSE(form.record.DO_CSV);
}

TEST_F(Runs, RouletteCycleWithoutMutation) {
    makeNew(20);
    const fs::path path = openRecord();
    form.SpinEdit6.setValue(1);
    form.Button8Click();
    EXPECT_EQ(form.SpinEdit2.Value(), 10);
    EXPECT_TRUE(form.CheckBox2.Checked());
    // Exactly sort, ten pairs bred by rank, old generation erased: the same clicks by hand
    // give the same population and the same draws, so nothing was spent on mutation.
    TForm1 byHand;
    byHand.SpinEdit1.setValue(20);
    byHand.Button1Click();
    byHand.Button3Click();
    byHand.SpinEdit2.setValue(10);
    byHand.CheckBox2.setChecked(true);
    byHand.Button4Click();
    EXPECT_EQ(outputs(), byHand.random.outputs());
    EXPECT_EQ(test::penalties(store()), test::penalties(byHand.store));
    EXPECT_EQ(test::colours(store()), test::colours(byHand.store));
    EXPECT_EQ(lines(closeRecord(path)).size(), 1u);
}

TEST_F(Runs, RouletteLineHeadsWithTheEliteUnderElitism) {
    population({40, 30, 30, 50});
    store().A[2]->E = 30;
    form.CheckBox3.setChecked(true);
    store().A[0]->E = 7;
    const fs::path path = openRecord();
    form.SpinEdit6.setValue(1);
    form.SpinEdit2.setValue(0);
    form.FloatSpinEdit1.userType("2", '.');
    form.Button8Click();
    const auto written = lines(closeRecord(path));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], "7;68.75;37.5;0.221108319357027;4;2;30;30;40;50;0");
}

TEST_F(Runs, RouletteMutationIndexOfSmallPopulations) {
    // Two individuals: the bound 0 gives index 2. One individual: index 2 lies beyond the
    // population, and the selector with equal bounds keeps it, so a spare record is mutated.
    for (std::int32_t count : {2, 1}) {
        population(count == 2 ? std::initializer_list<std::int32_t>{0, 0}
                              : std::initializer_list<std::int32_t>{0});
        test::setGenes(*store().A[2], {9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
        form.CheckBox1.setChecked(true);  // at intensity 100: once per best, always "Mutate2"
        form.SpinEdit6.setValue(1);
        form.Button8Click();
        EXPECT_EQ(form.SpinEdit4.Value(), 2) << count;
        EXPECT_EQ(store().A[2]->C, 0x7C3F3F) << count;
        EXPECT_EQ(store().POCET, count);
    }
}

TEST_F(Runs, RouletteOnEmptyPopulationEndsWithoutALine) {
    makeNew(0);
    const fs::path path = openRecord();
    form.SpinEdit6.setValue(5);
    form.Button8Click();
    EXPECT_EQ(closeRecord(path), "");
}

TEST_F(Runs, TournamentRunWithoutStepsWritesEqualLines) {
    population({12, 3, 40, 3});
    form.CheckBox3.setChecked(true);
    const fs::path path = openRecord();
    form.SpinEdit3.setValue(0);
    form.SpinEdit7.setValue(0);
    form.SpinEdit8.setValue(3);
    form.Button2Click();
    EXPECT_FALSE(store().ELITISM);
    EXPECT_FALSE(form.CheckBox3.Checked());
    EXPECT_EQ(form.Label7.Caption(), "3");
    const auto written = lines(closeRecord(path));
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], "3;230.25;14.5;1.04648213141335;4;2;12;3;40;3;0");
    EXPECT_EQ(written[1], written[0]);
    EXPECT_EQ(written[2], written[0]);
}

TEST_F(Runs, TournamentRunFindsTheMinimumInTheLastSlot) {
    population({12, 30, 40, 2});
    form.SpinEdit3.setValue(0);
    form.SpinEdit7.setValue(0);
    form.SpinEdit8.setValue(1);
    form.Button2Click();
    EXPECT_EQ(form.Label7.Caption(), "2");
    EXPECT_EQ(test::penalties(store()), (std::vector<std::int32_t>{12, 30, 40, 2}));
}

TEST_F(Runs, TournamentRunDefaults) {
    makeNew(20);
    const fs::path path = openRecord();
    form.Button2Click();
    const auto written = lines(closeRecord(path));
    EXPECT_EQ(written.size(), 10u);
    EXPECT_EQ(store().POCET, 20);
    CycleRecord last;
    ASSERT_EQ(readRecordLine(written.back(), last), "");
    EXPECT_EQ(form.Label7.Caption(), std::to_string(last.best));
}

TEST_F(Runs, TournamentRunWithNoCyclesLeavesLabel7) {
    makeNew(20);
    form.SpinEdit8.setValue(0);
    form.Button2Click();
    EXPECT_EQ(form.Label7.Caption(), "Label7");
}

TEST_F(Runs, WriteFailureStopsTheRunAndKeepsItsEffect) {
    GASORT_SKIP_UNDER_WASM("no file size limit");
    makeNew(120);
    openRecord();
    form.SpinEdit6.setValue(99);
    {
        const test::FileSizeLimit fullDisk(0);
        // A line of 120 individuals is over 300 bytes: the buffer fills within the run.
        EXPECT_THROW(form.Button8Click(), InOutError);
    }
    EXPECT_TRUE(form.record.DO_CSV);
    EXPECT_EQ(store().POCET, 120);
    // What was buffered when the write failed is lost; the close itself then succeeds.
    form.BitBtn1Click();
    EXPECT_FALSE(form.record.DO_CSV);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(Runs, LinesReachTheSystemWhenTheRunEnds) {
    makeNew(20);
    const fs::path path = openRecord();
    form.SpinEdit6.setValue(2);
    form.Button8Click();
    const std::string afterRoulette = test::readFile(path);
    EXPECT_EQ(lines(afterRoulette).size(), 2u);
    form.SpinEdit8.setValue(1);
    form.Button2Click();
    const std::string afterTournament = test::readFile(path);
    EXPECT_EQ(lines(afterTournament).size(), 3u);
    EXPECT_EQ(afterTournament.substr(0, afterRoulette.size()), afterRoulette);
    EXPECT_EQ(closeRecord(path), afterTournament);
}

TEST_F(Runs, RunWhoseLinesCannotBeHandedOverFailsAtItsEnd) {
    GASORT_SKIP_UNDER_WASM("no file size limit");
    makeNew(20);
    const fs::path path = openRecord();
    form.SpinEdit6.setValue(1);
    {
        const test::FileSizeLimit fullDisk(0);
        EXPECT_THROW(form.Button8Click(), InOutError);  // one short line, handed over at the end
    }
    EXPECT_TRUE(form.record.DO_CSV);
    EXPECT_EQ(form.SpinEdit2.Value(), 10);  // the run itself went through
    EXPECT_EQ(closeRecord(path), "");
    EXPECT_FALSE(form.record.DO_CSV);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(Runs, FileThatCannotBeTakenIsReportedAtOnce) {
    GASORT_SKIP_UNDER_WASM("no FIFOs, devices or file locks");
    // A FIFO without a reader would block an ordinary open for ever; a folder, a device and
    // a file another program records to cannot be record files either.
    const fs::path fifo = dir / "pipe.csv";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path busy = dir / "busy.csv";
    TForm1 other;
    test::ScriptedDialogs otherDialogs;
    other.setDialogs(&otherDialogs);
    otherDialogs.answers.push_back(busy.string());
    other.BitBtn1Click();
    ASSERT_TRUE(other.record.DO_CSV);
    other.SpinEdit1.setValue(20);
    other.Button1Click();
    other.SpinEdit6.setValue(3);
    other.Button8Click();
    const std::string othersRecord = test::readFile(busy);
    ASSERT_EQ(lines(othersRecord).size(), 3u);

    ::alarm(20);  // a blocking open ends the test instead of hanging it
    for (const std::string& name :
         {fifo.string(), dir.string(), std::string("/dev/null"), busy.string()}) {
        dialogs.messages.clear();
        dialogs.answers.push_back(name);
        form.BitBtn1Click();
        EXPECT_FALSE(form.record.DO_CSV) << name;
        EXPECT_EQ(dialogs.messages, (std::vector<std::string>{"Cannot open file " + name}));
    }
    ::alarm(0);
    // The first writer's record is untouched, and it goes on writing to it.
    EXPECT_EQ(test::readFile(busy), othersRecord);
    other.Button8Click();
    other.FormClose();
    EXPECT_EQ(lines(test::readFile(busy)).size(), 6u);
    EXPECT_EQ(test::readFile(busy).substr(0, othersRecord.size()), othersRecord);
    // Once the first writer has closed it, the file can be taken again.
    openRecord("busy.csv");
}

TEST_F(Runs, FormCloseWritesTheFileOut) {
    makeNew(20);
    const fs::path path = openRecord();
    form.SpinEdit6.setValue(3);
    form.Button8Click();
    form.FormClose();
    EXPECT_FALSE(form.record.DO_CSV);
    const std::string text = test::readFile(path);
    EXPECT_EQ(lines(text).size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 4), ";0\r\n");
}

// A whole session from start-up, compared byte for byte with the file it has always given.
TEST_F(Runs, GoldenSession) {
    const fs::path path = openRecord();
    makeNew(30);
    form.TrackBar2.userMove(60);
    form.SpinEdit6.setValue(11);
    form.Button8Click();
    form.Button2Click();
    form.FormClose();
    const fs::path goldenPath = fs::path(GASORT_TEST_DATA) / "golden_session.csv";
    if (std::getenv("GASORT_UPDATE_GOLDEN") != nullptr)
        fs::copy_file(path, goldenPath, fs::copy_options::overwrite_existing);
    const std::string golden = test::readFile(goldenPath);
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(test::readFile(path), golden);
}

}  // namespace
}  // namespace gasort
