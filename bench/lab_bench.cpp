// gasort-lab batch as a user starts it, per run, beside the same runs on a form in this
// process: what the lab adds to the engine's work (its start, reading the script, reading its
// record files back for its table).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "script/runner.h"
#include "script/script.h"
#include "window/ga_unit1.h"
#include "window/user_dialogs.h"

namespace gasort {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kFirstSeed = 1;
constexpr std::uint32_t kLastSeed = 300;
constexpr double kRuns = kLastSeed - kFirstSeed + 1;

// The long roulette example as it stands (it records every cycle), and without its record
// line, in a folder of their own where the record files go.
struct Scripts {
    Scripts() {
        folder = fs::temp_directory_path() / ("gasort_lab_bench_" + std::to_string(getpid()));
        fs::create_directories(folder);
        std::ifstream in(std::string(GASORT_EXAMPLES) + "/long-roulette.script");
        std::ofstream recorded(folder / "recorded.script");
        std::ofstream plain(folder / "plain.script");
        for (std::string line; std::getline(in, line);) {
            recorded << line << "\n";
            if (line.rfind("record ", 0) != 0) plain << line << "\n";
        }
    }
    ~Scripts() { fs::remove_all(folder); }
    fs::path folder;
};

// User and system CPU time of one `gasort-lab batch` of the script over the seeds, started in
// the scripts' folder, its output thrown away; negative when it failed.
double labSeconds(const Scripts& scripts, const char* script) {
    const std::string seeds = std::to_string(kFirstSeed) + "-" + std::to_string(kLastSeed);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(scripts.folder.c_str()) != 0 || !freopen("/dev/null", "w", stdout) ||
            !freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        execl(GASORT_LAB, GASORT_LAB, "batch", script, "--seeds", seeds.c_str(), "--jobs", "1",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Answers the record button's dialog with a file in the scripts' folder.
class RecordName : public SilentDialogs {
public:
    explicit RecordName(std::string name) : name_(std::move(name)) {}
    std::optional<std::string> askRecordFileName() override { return name_; }

private:
    std::string name_;
};

// The example's actions called on a form of the seed directly, as the lab's runner calls them;
// with a record file when `record` names one.
void runOnForm(TForm1& form, const std::string& record = {}) {
    RecordName dialogs(record);
    if (!record.empty()) {
        form.setDialogs(&dialogs);
        form.BitBtn1Click();
    }
    form.SpinEdit1.userType("120");
    form.Button1Click();
    form.TrackBar2.userMove(101);
    form.TrackBar2.userMove(100);
    form.SpinEdit6.userType("99");
    form.Button8Click();
    form.FormClose();
    form.setDialogs(nullptr);
}

std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// True when the form's run of the seed leaves the same population and generator as the lab's
// runner does with the script, and writes the same record file as the lab's batch did.
bool sameAsLab(const Scripts& scripts, std::uint32_t seed) {
    std::ifstream in(scripts.folder / "plain.script");
    std::vector<Action> actions;
    if (!parseScript(in, actions).empty()) return false;
    FormActuator lab(seed, '.', nullptr);
    std::ostringstream ignored;
    runScript(actions, lab, ignored);
    TForm1 form(seed);
    const fs::path record = scripts.folder / "form.csv";
    runOnForm(form, record.string());
    const Store& a = lab.form().store;
    const Store& b = form.store;
    if (a.POCET != b.POCET || lab.form().random.outputs() != form.random.outputs()) return false;
    for (int i = 0; i <= a.POCET; ++i) {
        if (a.A[i]->E != b.A[i]->E || !std::equal(a.A[i]->D, a.A[i]->D + 10, b.A[i]->D)) {
            return false;
        }
    }
    const std::string labRecord =
        contents(scripts.folder / ("long-roulette-seed" + std::to_string(seed) + ".csv"));
    return !labRecord.empty() && labRecord == contents(record);
}

// The batch of seeds 1 to 300 run on forms in this process and by gasort-lab, each without
// record files and as the example stands (99 record lines per run, which the lab also reads
// back for its table), alternating within every iteration. The forms' side is the thread's CPU
// time, the lab's that of its process, start included, as the user's machine spends it.
void BM_LabBatchVsHeadless(benchmark::State& state) {
    const Scripts scripts;
    double formSeconds = 0;
    double formRecordedSeconds = 0;
    double labPlainSeconds = 0;
    double labRecordedSeconds = 0;
    const std::string record = (scripts.folder / "form.csv").string();
    // Every seed's run on a form of its own, its record file written to `recordTo` if named.
    const auto runEverySeed = [](const std::string& recordTo) {
        for (std::uint32_t seed = kFirstSeed; seed <= kLastSeed; ++seed) {
            TForm1 form(seed);
            runOnForm(form, recordTo);
            benchmark::DoNotOptimize(form.store.A[1]->E);
        }
    };
    for (auto _ : state) {
        bench::addTimed(formSeconds, [&] { runEverySeed({}); });
        bench::addTimed(formRecordedSeconds, [&] { runEverySeed(record); });
        const double plain = labSeconds(scripts, "plain.script");
        const double recorded = labSeconds(scripts, "recorded.script");
        if (plain < 0 || recorded < 0) {
            state.SkipWithError("gasort-lab batch failed");
            return;
        }
        labPlainSeconds += plain;
        labRecordedSeconds += recorded;
    }
    if (!sameAsLab(scripts, kFirstSeed)) {
        state.SkipWithError("the form's run differs from the lab's");
        return;
    }
    const double perRun = 1e3 / (kRuns * state.iterations());
    state.counters["form_ms"] = formSeconds * perRun;
    state.counters["form_record_ms"] = formRecordedSeconds * perRun;
    state.counters["lab_ms"] = labPlainSeconds * perRun;
    state.counters["lab_record_ms"] = labRecordedSeconds * perRun;
    state.counters["lab/form"] = labPlainSeconds / formSeconds;
    state.counters["lab_record/form_record"] = labRecordedSeconds / formRecordedSeconds;
}
BENCHMARK(BM_LabBatchVsHeadless)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(bench::withSpread);

}  // namespace
}  // namespace gasort
