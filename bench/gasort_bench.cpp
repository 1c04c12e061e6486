// Speed of the program's operations headless (the form's view only keeps its columns) and,
// where the window is built, the same runs clicked in the shown window on the offscreen
// platform, measured side by side; the floors of the runs; start-up beside a bare window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <functional>
#include <random>
#include <vector>

#include "bench_support.h"
#include "evolution/ranked_generation.h"
#include "evolution/roulette.h"
#include "evolution/threshold_index.h"
#include "population/ordering.h"
#include "population/store.h"
#include "runtime/mt19937.h"
#include "window/ga_unit1.h"
#include "x87/x87_reference.h"

#ifdef GASORT_BENCH_QT
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "main_window.h"
#include "population_image.h"
#include "ui_ga_unit1.h"
#include "window_font.h"
#endif

namespace gasort {
namespace {

using bench::addTimed;
using bench::withSpread;

// A fresh form with a population made by "New".
struct FreshForm {
    explicit FreshForm(std::int32_t count) {
        form.SpinEdit1.setValue(count);
        form.Button1Click();
    }
    TForm1 form;
};

void reportOutputs(benchmark::State& state, std::uint64_t outputs) {
    state.counters["outputs"] = static_cast<double>(outputs) / state.iterations();
}

void BM_EVAL_E(benchmark::State& state) {
    T_SET r{{3, 7, 1, 0, 9, 2, 8, 4, 6, 5, 0}, 0, 0};
    for (auto _ : state) {
        EVAL_E(r);
        benchmark::DoNotOptimize(r.E);
        r.D[0] ^= 1;
    }
}
BENCHMARK(BM_EVAL_E);

void BM_ZOBRAZ_VSE(benchmark::State& state) {
    FreshForm s(120);
    s.form.CheckBox3.setChecked(true);  // 24 columns plus the elite
    for (auto _ : state) s.form.ZOBRAZ_VSE();
}
BENCHMARK(BM_ZOBRAZ_VSE);

void crossoverGeneration(benchmark::State& state, std::int32_t count, std::int32_t repeat) {
    // The population of "New" with 20, repeated up to `count` individuals, restored before
    // every call.
    FreshForm s(20);
    std::vector<T_SET> population;
    for (int i = 1; i <= count; ++i) population.push_back(*s.form.store.A[1 + i % 20]);
    s.form.SpinEdit2.setValue(repeat);
    s.form.CheckBox2.setChecked(true);
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.form.store.POCET = count;
        for (int i = 1; i <= count; ++i) *s.form.store.A[i] = population[i - 1];
        const auto before = s.form.random.outputs();
        state.ResumeTiming();
        s.form.Button4Click();
        outputs += s.form.random.outputs() - before;
    }
    reportOutputs(state, outputs);
}

void BM_Crossover120(benchmark::State& state) { crossoverGeneration(state, 120, 60); }
BENCHMARK(BM_Crossover120);
void BM_Crossover253(benchmark::State& state) { crossoverGeneration(state, 253, 60); }
BENCHMARK(BM_Crossover253);

// The sort that opens "Crossover", on an unordered population.
void BM_SortByPenalty(benchmark::State& state) {
    Store store;
    Generator random;
    const auto count = static_cast<std::int32_t>(state.range(0));
    store.POCET = count;
    std::vector<std::int32_t> penalties;
    for (int i = 1; i <= count; ++i) penalties.push_back(random.Random(127));
    for (auto _ : state) {
        for (int i = 1; i <= count; ++i) store.A[i]->E = penalties[i - 1];
        sortByPenalty(store, 1, count);
    }
}
BENCHMARK(BM_SortByPenalty)->Arg(120)->Arg(253);

// The store and the generator as they stand, to start every iteration of a run from the
// same state (the results depend on slot contents, not on which record a slot points to).
struct Restart {
    explicit Restart(const TForm1& form) : random(form.random), POCET(form.store.POCET) {
        for (int i = 0; i < kStoreSize; ++i) records[i] = *form.store.A[i];
    }
    void apply(TForm1& form) const {
        for (int i = 0; i < kStoreSize; ++i) *form.store.A[i] = records[i];
        form.store.POCET = POCET;
        form.random = random;
    }
    std::array<T_SET, kStoreSize> records;
    Generator random;
    std::int32_t POCET;
};

// A run as the user starts it: the settings made before the click, and the click.
struct RunCase {
    std::function<void(TForm1&)> prepare;
    void (TForm1::*handler)();
};

// "do_Roulette", 99 cycles, 120 individuals, "Mut.," on at intensity 100.
const RunCase kRoulette{[](TForm1& form) {
                            form.CheckBox1.setChecked(true);
                            form.SpinEdit6.setValue(99);
                        },
                        &TForm1::Button8Click};
// "do_T" with its defaults on 120 individuals.
const RunCase kTournament{[](TForm1&) {}, &TForm1::Button2Click};
// "do_T" at its largest controls on a full store: two "Crossover" clicks of 100 repetitions
// without erasing fill it to 254.
const RunCase kTournamentLargest{[](TForm1& form) {
                                     form.CheckBox2.setChecked(false);
                                     form.SpinEdit2.setValue(100);
                                     form.Button4Click();
                                     form.Button4Click();
                                     form.SpinEdit3.setValue(100);
                                     form.SpinEdit7.setValue(100);
                                     form.SpinEdit8.setValue(100);
                                 },
                                 &TForm1::Button2Click};

// Runs the handler headless from the same state in every iteration; the restart is timed too
// (about a microsecond).
void headlessRun(benchmark::State& state, const RunCase& run) {
    FreshForm s(120);
    run.prepare(s.form);
    const Restart restart(s.form);
    std::uint64_t outputs = 0;
    for (auto _ : state) {
        restart.apply(s.form);
        const auto before = s.form.random.outputs();
        (s.form.*run.handler)();
        outputs += s.form.random.outputs() - before;
    }
    reportOutputs(state, outputs);
    state.counters["count"] = s.form.store.POCET;
}

void BM_RouletteRun(benchmark::State& state) { headlessRun(state, kRoulette); }
BENCHMARK(BM_RouletteRun)->Unit(benchmark::kMillisecond);
void BM_TournamentRun(benchmark::State& state) { headlessRun(state, kTournament); }
BENCHMARK(BM_TournamentRun)->Unit(benchmark::kMicrosecond);
void BM_TournamentRunLargest(benchmark::State& state) { headlessRun(state, kTournamentLargest); }
BENCHMARK(BM_TournamentRunLargest)->Unit(benchmark::kMillisecond);

// What the roulette run consumes: generator outputs, and the rank draws among them.
struct Work {
    std::uint64_t outputs;
    std::uint64_t rankDraws;
};

Work workOf(const RunCase& run) {
    FreshForm s(120);
    run.prepare(s.form);
    const auto outputs = s.form.random.outputs();
    const auto draws = s.form.random.longDraws();
    (s.form.*run.handler)();
    return {s.form.random.outputs() - outputs, s.form.random.longDraws() - draws};
}

// The floor of the run: the work it cannot avoid. Its outputs from the fastest generator that
// gives the same sequence (the program's own) and, per rank draw, the place of a draw value
// looked up in the tables as the run looks it up (the run's force, 1.1, on its 120
// individuals), nothing else.
struct Floor {
    explicit Floor(Work work)
        : work(work),
          index(thresholdIndex(110)),
          bound(RankDraw(1.1, 120).bound()),
          values(work.rankDraws) {
        Generator random;
        for (std::int64_t& Y : values) Y = random.Random(bound) + 1;
    }
    void run() {
        for (std::uint64_t i = 0; i < work.outputs; ++i) benchmark::DoNotOptimize(engine());
        for (std::int64_t Y : values) {
            benchmark::DoNotOptimize(120 - static_cast<std::int32_t>(index.countAtOrBelow(Y)));
        }
    }
    Work work;
    Mt19937 engine{0};
    const ThresholdIndex& index;
    std::int64_t bound;
    std::vector<std::int64_t> values;
};

// The floor as it was first defined, kept for comparison with earlier figures: the outputs
// from the standard library's engine and one x87 logarithm per rank draw, the arithmetic the
// draw took before it read tables.
struct X87Floor {
    explicit X87Floor(Work work) : work(work) {}
    void run() {
        for (std::uint64_t i = 0; i < work.outputs; ++i) benchmark::DoNotOptimize(engine());
        logarithms.take(work.rankDraws);
    }
    Work work;
    std::mt19937 engine{0};
    x87::Logarithms logarithms;
};

// The floor, the x87 floor and the headless run, alternating within every iteration: their
// ratios are measured side by side.
void BM_RouletteRunVsFloor(benchmark::State& state) {
    const Work work = workOf(kRoulette);
    Floor floor(work);
    X87Floor x87Floor(work);
    FreshForm s(120);
    kRoulette.prepare(s.form);
    const Restart restart(s.form);
    double floorSeconds = 0;
    double x87FloorSeconds = 0;
    double runSeconds = 0;
    for (auto _ : state) {
        addTimed(floorSeconds, [&] { floor.run(); });
        addTimed(x87FloorSeconds, [&] { x87Floor.run(); });
        restart.apply(s.form);
        addTimed(runSeconds, [&] { s.form.Button8Click(); });
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["floor_ms"] = benchmark::Counter(floorSeconds * 1e3, perIteration);
    state.counters["x87_floor_ms"] = benchmark::Counter(x87FloorSeconds * 1e3, perIteration);
    state.counters["run_ms"] = benchmark::Counter(runSeconds * 1e3, perIteration);
    state.counters["run/floor"] = runSeconds / floorSeconds;
    state.counters["run/x87_floor"] = runSeconds / x87FloorSeconds;
    state.counters["outputs"] = static_cast<double>(work.outputs);
    state.counters["rank_draws"] = static_cast<double>(work.rankDraws);
}
BENCHMARK(BM_RouletteRunVsFloor)->Unit(benchmark::kMillisecond)->Apply(withSpread);

// One rank draw's place from the tables and from the x87 logarithm it replaces, alternating
// over the same draws: the start values (force 1.1) on 120 individuals.
void BM_RankDrawTableVsX87(benchmark::State& state) {
    constexpr std::int32_t kCount = 120;
    const RankDraw table(1.1, kCount);
    const x87::RankDraw former(1.1, kCount);
    std::vector<std::int64_t> draws(4096);
    Generator random;
    for (auto& Y : draws) Y = random.Random(table.bound()) + 1;
    double tableSeconds = 0;
    double formerSeconds = 0;
    for (auto _ : state) {
        addTimed(tableSeconds, [&] {
            for (std::int64_t Y : draws) benchmark::DoNotOptimize(table.placeOf(Y));
        });
        addTimed(formerSeconds, [&] {
            for (std::int64_t Y : draws) benchmark::DoNotOptimize(former.placeOf(Y));
        });
    }
    const double perDraw = 1e9 / static_cast<double>(draws.size() * state.iterations());
    state.counters["table_ns"] = tableSeconds * perDraw;
    state.counters["x87_ns"] = formerSeconds * perDraw;
    state.counters["table/x87"] = tableSeconds / formerSeconds;
}
BENCHMARK(BM_RankDrawTableVsX87)->Unit(benchmark::kMicrosecond)->Apply(withSpread);

#ifdef GASORT_BENCH_QT

// Counts the paints of one widget.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
    int paints = 0;
};

// The shown window on a form prepared as the headless one.
struct WindowSession {
    WindowSession() {
        window.show();
        // Under X the window is exposed only once the server has answered.
        QElapsedTimer waited;
        waited.start();
        while (!(window.windowHandle() && window.windowHandle()->isExposed()) &&
               waited.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        QApplication::processEvents();
    }
    gasort::Session session;
    TForm1& form = session.form();
    MainWindow window{session};
};

// The same run headless and clicked in the shown window, alternating within every iteration
// and from the same restored state. In the window the click goes through the guarded
// dispatch and every binding, and the turn of the event loop that follows (the widgets
// brought up to date and the paint) is measured with it. CPU time of the thread.
void windowVsHeadless(benchmark::State& state, const RunCase& run,
                      QAbstractButton* (*button)(Ui::Form1&)) {
    FreshForm headless(120);
    run.prepare(headless.form);
    const Restart restart(headless.form);
    WindowSession shown;
    shown.form.SpinEdit1.setValue(120);
    shown.form.Button1Click();
    run.prepare(shown.form);
    QApplication::processEvents();
    QAbstractButton* clicked = button(shown.window.ui());
    PaintCounter image;
    shown.window.ui().Image1->installEventFilter(&image);
    double headlessSeconds = 0;
    double windowSeconds = 0;
    for (auto _ : state) {
        restart.apply(headless.form);
        addTimed(headlessSeconds, [&] { (headless.form.*run.handler)(); });
        restart.apply(shown.form);
        addTimed(windowSeconds, [&] {
            clicked->click();
            QApplication::processEvents();
        });
    }
    shown.window.ui().Image1->removeEventFilter(&image);
    if (image.paints < state.iterations()) state.SkipWithError("the picture was not painted");
    if (shown.form.random.outputs() - restart.random.outputs() !=
        headless.form.random.outputs() - restart.random.outputs()) {
        state.SkipWithError("the window's run differs from the headless one");
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["headless_ms"] = benchmark::Counter(headlessSeconds * 1e3, perIteration);
    state.counters["window_ms"] = benchmark::Counter(windowSeconds * 1e3, perIteration);
    state.counters["window/headless"] = windowSeconds / headlessSeconds;
}

void BM_RouletteRunWindow(benchmark::State& state) {
    windowVsHeadless(state, kRoulette,
                     [](Ui::Form1& ui) -> QAbstractButton* { return ui.Button8; });
}
BENCHMARK(BM_RouletteRunWindow)->Unit(benchmark::kMillisecond)->Apply(withSpread);
void BM_TournamentRunWindow(benchmark::State& state) {
    windowVsHeadless(state, kTournament,
                     [](Ui::Form1& ui) -> QAbstractButton* { return ui.Button2; });
}
BENCHMARK(BM_TournamentRunWindow)->Unit(benchmark::kMillisecond)->Apply(withSpread);
void BM_TournamentRunLargestWindow(benchmark::State& state) {
    windowVsHeadless(state, kTournamentLargest,
                     [](Ui::Form1& ui) -> QAbstractButton* { return ui.Button2; });
}
BENCHMARK(BM_TournamentRunLargestWindow)->Unit(benchmark::kMillisecond)->Apply(withSpread);

// The least that a click which changes the strip adds in the shown window: the strip's
// unchanged picture shown again (its copy into the window's backing store and Qt's paint
// bookkeeping), with no handler, no redraw to draw and no other widget to bring up to date.
void BM_StripRepaint(benchmark::State& state) {
    WindowSession shown;
    shown.form.SpinEdit1.setValue(120);
    shown.form.Button1Click();
    QApplication::processEvents();
    PopulationImage* image = shown.window.ui().Image1;
    PaintCounter paints;
    image->installEventFilter(&paints);
    for (auto _ : state) image->repaint();
    image->removeEventFilter(&paints);
    if (paints.paints < state.iterations()) state.SkipWithError("the strip was not painted");
}
BENCHMARK(BM_StripRepaint)->Unit(benchmark::kMicrosecond);

// One start of a first-paint program: seconds from just before the start to the end of its
// first paint, and its peak resident memory in MiB.
struct Start {
    double seconds;
    double peakMiB;
};

Start startProgram(const char* path) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(path, path, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double painted = std::strtod(text.c_str(), nullptr) * 1e-9;
    const double started = static_cast<double>(start.tv_sec) + start.tv_nsec * 1e-9;
    return {painted - started, static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Start-up to the first painted window and peak memory, the program beside a bare Qt Widgets
// window of the same size and beside that window showing one line of text, on the same
// platform (whatever QT_QPA_PLATFORM names; offscreen when unset), alternating within every
// iteration. Wall-clock time.
void BM_StartUpVsBareWindow(benchmark::State& state) {
    struct Side {
        const char* name;
        const char* path;
        double seconds = 0;
        double peakMiB = 0;
    };
    Side sides[] = {
        {"bare", BARE_FIRST_PAINT}, {"text", TEXT_FIRST_PAINT}, {"gasort", GASORT_FIRST_PAINT}};
    for (auto _ : state) {
        for (Side& side : sides) {
            const Start start = startProgram(side.path);
            if (start.seconds <= 0) {
                state.SkipWithError("a first-paint program failed");
                return;
            }
            side.seconds += start.seconds;
            side.peakMiB = std::max(side.peakMiB, start.peakMiB);
        }
    }
    const auto perIteration = benchmark::Counter::kAvgIterations;
    for (const Side& side : sides) {
        state.counters[std::string(side.name) + "_ms"] =
            benchmark::Counter(side.seconds * 1e3, perIteration);
        state.counters[std::string(side.name) + "_MiB"] = side.peakMiB;
    }
    const Side& bare = sides[0];
    const Side& text = sides[1];
    const Side& program = sides[2];
    state.counters["time_ratio"] = program.seconds / bare.seconds;
    state.counters["rss_ratio"] = program.peakMiB / bare.peakMiB;
    state.counters["time_vs_text"] = program.seconds / text.seconds;
    state.counters["rss_vs_text"] = program.peakMiB / text.peakMiB;
}
BENCHMARK(BM_StartUpVsBareWindow)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(8)
    ->Apply(withSpread);

#endif

}  // namespace
}  // namespace gasort

int main(int argc, char** argv) {
#ifdef GASORT_BENCH_QT
    // Offscreen unless a platform is named (e.g. xcb under xvfb-run); the start-up case's
    // programs inherit it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gasort::useDesignedFont();
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
